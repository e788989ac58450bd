// Stand-in: draws the darkened full-screen panel behind a popup (comes with the UI kit)
#pragma once

#include "platform/engine/Cloneable.h"

namespace Game {

// Stand-in of a fade panel's view (the darkened full-screen image behind a popup). It draws nothing
// here; the fade panels come with the UI kit.
class FadeView final : public Platform::Engine::Cloneable<FadeView> {};

}  // namespace Game
