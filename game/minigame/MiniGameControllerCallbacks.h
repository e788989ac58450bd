#pragma once

#include <functional>

#include "game/minigame/MiniGameBoardState.h"

namespace Game {

// What the memory-match board tells its owner (the popup controller): a copy of the board state
// each time it is persisted, the stage completed (0.5 s after the final match ended), the stage
// failed (a pair check left no moves), the final pair chosen (before its second card turns), each
// pair matched or not (stage index, move number, and the moves left for a mismatch), and every
// move counted. A missing callback is skipped.
struct MiniGameControllerCallbacks {
    std::function<void(const MiniGameBoardState&)> OnBoardChanged;
    std::function<void()> OnStageCompleted;
    std::function<void()> OnGameFailed;
    std::function<void()> OnWinningMatchDetected;
    std::function<void(int stageIndex, int moveNumber)> OnPairMatched;
    std::function<void(int stageIndex, int moveNumber, int movesRemaining)> OnPairFailed;
    std::function<void(int movesRemaining)> OnMoveConsumed;
};

}  // namespace Game
