#pragma once

#include "framework/pools/ObjectPool.h"
#include "game/core/levels/Cell.h"

namespace Game {

// The app-wide pool of board cells (copies of the cell template).
class BoardCellPool final : public Lanmere::Tandrel::Pool::ObjectPool<Cell> {};

}  // namespace Game
