#pragma once

#include "game/core/board/GameBoardController.h"

namespace Game {

// The board controller of the arena mode: the game board's rules as they are.
class ArenaGameBoardController final : public GameBoardController {};

}  // namespace Game
