#pragma once

#include <cstdint>
#include <optional>

#include "game/minigame/MiniGameBoardState.h"
#include "game/minigame/MiniGameStageDefinition.h"

namespace Game {

// What the mini-game's popup is built from: the active stage, a copy of the stored board (none when
// no stage is paid), the player's stones and the stage's cost, whether a board is active for the
// stage (then no fee is due) and the attempts of the stage's board.
struct MiniGamePopupSnapshot {
    MiniGameStageDefinition StageDefinition;
    std::optional<MiniGameBoardState> BoardState;
    std::int32_t TempleStoneCount = 0;
    std::int32_t TempleStoneCost = 0;
    bool HasActiveBoard = false;
    bool RequiresEntryFee = true;
    std::int32_t StageAttemptCount = 0;
};

}  // namespace Game
