// Stand-in: picks the daily level from the daily calendar's day and stage (comes with the daily puzzle)
#pragma once

#include <string>

#include "framework/injection/Injector.h"
#include "game/core/loading/BaseLevelService.h"
#include "game/daily/DailyGameService.h"

namespace Game {

// Stand-in of the daily puzzle's level source: the packaged daily levels under "DailyLevels/",
// cached under "DailyLevelCache", through the base GetLevel. The daily calendar does not exist
// yet, so the level is that of the first week's first day at the daily service's current stage
// ("0_0_<stage>").
class DailyLevelService final : public BaseLevelService {
public:
    void Inject(Lanmere::Tandrel::Injector& in) {
        in(_dailyGameService);
        BaseLevelService::Inject(in);
    }

    std::string LevelsPath() const override { return "DailyLevels/"; }
    std::string GetUniqueName() override { return "0_0_" + std::to_string(_dailyGameService->CurrentStage()); }
    std::string LevelCacheKey() const override { return DAILY_LEVEL_CACHE_KEY; }

private:
    DailyGameService* _dailyGameService = nullptr;
};

}  // namespace Game
