#pragma once

#include "game/core/board/BaseBoardCreator.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class BaseLevelService;
class DailyGameService;

// The daily puzzle's uncrossed board, seeded with the daily level's index. Every word of four or
// more letters gets a holder cell, shorter ones by the daily record's percentage; after the saved
// hints, the daily starting hints reveal the first cell of the last words of the sorted list, by
// today's difficulty and stage. The daily service and the level source outlive it.
class DailyBoardCreator : public BaseBoardCreator {
public:
    void Inject(Lanmere::Tandrel::Injector& in);

    bool Uncrossed() const override { return true; }
    std::int32_t LevelRandomSeed() const override;
    GameMode CurrentGameMode() const override { return GameMode::DailyMeta; }
    bool HandleCellFoundHintDistribution(std::int32_t length) override;
    void HandleHintData(ISaveData* saveData) override;

private:
    DailyGameService* _dailyGameService = nullptr;
    BaseLevelService* _levelService = nullptr;
};

}  // namespace Game
