#pragma once

#include "framework/pools/ObjectPool.h"
#include "game/core/levels/CellHintIndicatorView.h"

namespace Game {

// The app-wide pool of the holder cells' hint indicators.
class CellHintIndicatorPool final : public Lanmere::Tandrel::Pool::ObjectPool<CellHintIndicatorView> {};

}  // namespace Game
