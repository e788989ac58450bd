#pragma once

#include "game/core/board/BaseBoardCreator.h"

namespace Game {

// The tutorial level's board creator: the crossed layout of the normal mode, seeded with 0, without
// free-hint holders, and always from an empty record: the in-level save is ignored, so a tutorial
// level reopened after a quit shows its board empty again (its found extra words stay found on the
// level). At the level's end the board plays its shared level-end animation.
class TutorialLevelBoardCreator final : public BaseBoardCreator {
public:
    bool Uncrossed() const override { return false; }
    std::int32_t LevelRandomSeed() const override { return 0; }
    GameMode CurrentGameMode() const override { return GameMode::Game; }
    bool HandleCellFoundHintDistribution(std::int32_t /*length*/) override { return false; }
    void HandleNewGame(ISaveData* saveData) override;
};

}  // namespace Game
