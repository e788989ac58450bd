#pragma once

#include "game/core/board/BaseBoardCreator.h"

namespace Game {

// The normal mode's crossed board, seeded with the player's level number. A word gets a free-hint
// holder cell by the cell-found-hint record: boards of up to six words take at most two holders;
// small boards (fewer words than the bypass threshold) or boards with many three-letter words use
// the main distribution (0: exactly the words under four letters), the others the bypass one.
class NormalBoardCreator : public BaseBoardCreator {
public:
    bool Uncrossed() const override { return false; }
    std::int32_t LevelRandomSeed() const override { return PlayerLevelNumber(); }
    GameMode CurrentGameMode() const override { return GameMode::Game; }
    bool HandleCellFoundHintDistribution(std::int32_t length) override;
};

}  // namespace Game
