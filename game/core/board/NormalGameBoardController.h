#pragma once

#include "game/core/board/GameBoardController.h"

namespace Game {

// The board controller of the normal mode: the game board's rules as they are.
class NormalGameBoardController final : public GameBoardController {};

}  // namespace Game
