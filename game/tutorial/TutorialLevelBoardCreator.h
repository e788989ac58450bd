// Stand-in: lays out the scripted first level's board (comes with the tutorials)
#pragma once

#include "game/core/board/BaseBoardCreator.h"

namespace Game {

// Stand-in of the scripted first level's board creator: the crossed layout of the normal mode
// without free-hint holders, seeded with 0; the tutorial's own steps come with the tutorials.
class TutorialLevelBoardCreator final : public BaseBoardCreator {
public:
    bool Uncrossed() const override { return false; }
    std::int32_t LevelRandomSeed() const override { return 0; }
    GameMode CurrentGameMode() const override { return GameMode::Game; }
    bool HandleCellFoundHintDistribution(std::int32_t /*length*/) override { return false; }
};

}  // namespace Game
