#pragma once

#include <vector>

#include "framework/context/Hooks.h"
#include "framework/injection/Injector.h"
#include "game/core/board/BoardGrid.h"

namespace Game {

struct Word;

// The board's rules while a level is played. The board creator hands it the grid it built; the
// cells belong to the pools and live as long as the board.
class BaseBoardController {
public:
    virtual ~BaseBoardController() = default;

    void OnBoardCreated(const BoardGrid& grid) { board = grid; }

    BoardGrid board;
    float cellSize = 0;
};

}  // namespace Game
