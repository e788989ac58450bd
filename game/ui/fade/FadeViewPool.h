#pragma once

#include "framework/pools/ObjectPool.h"
#include "game/ui/fade/FadeView.h"

namespace Game {

// The scene's pool of fade panel views, copies of the fade view template.
class FadeViewPool final : public Lanmere::Tandrel::Pool::ObjectPool<FadeView> {};

}  // namespace Game
