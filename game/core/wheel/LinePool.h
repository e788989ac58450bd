#pragma once

#include "framework/pools/ObjectPool.h"
#include "game/core/wheel/Line.h"

namespace Game {

// The wheel context's pool of bands (copies of the line template).
class LinePool final : public Lanmere::Tandrel::Pool::ObjectPool<Line> {};

}  // namespace Game
