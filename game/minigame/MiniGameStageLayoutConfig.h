#pragma once

#include <cstdint>
#include <span>

#include "game/minigame/MiniGameStageDefinition.h"

namespace Game {

struct MiniGameParameters;

// The nine stages of the memory-match game, from a 2 × 2 board for 6 stones to a 3 × 4 board for
// 35, made once per process; stage indices outside the table are clamped to it. The remote record
// overrides the moves and the stone costs of the stages it lists, in place: a shorter list leaves
// the later stages as they were, and nothing puts the built-in values back within the process.
// `StageRequirements` mirrors every stage's stone cost. Main thread only.
class MiniGameStageLayoutConfig final {
public:
    static std::int32_t StageCount();
    static std::span<const MiniGameStageDefinition> Stages();
    static const MiniGameStageDefinition& GetStage(std::int32_t stageIndex);
    static std::int32_t GetStageCost(std::int32_t stageIndex) { return GetStage(stageIndex).RequiredTempleStones; }
    static std::span<const std::int32_t> GetStageRequirements();
    // MoveCountArray[i] becomes stage i's moves and RequiredStoneArray[i] its stone cost, for the
    // stages both the list and the table have; no record changes nothing.
    static void ApplyRemoteConfig(const MiniGameParameters* parameters);

    // The built-in table again, as a new process has it (test fixtures).
    static void ResetForTests();
};

}  // namespace Game
