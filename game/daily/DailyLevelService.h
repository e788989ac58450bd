#pragma once

#include <memory>
#include <string>

#include "game/core/loading/BaseLevelService.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class DailyGameService;

// The daily puzzle's level source: every player gets the same packaged level for a calendar week,
// weekday and stage. The level's unique name is week index (0-based, the week holding 1 January is
// week 0) + "_" + weekday (Monday 0) + "_" + the stage to play, read from the daily service and the
// game clock, so it changes at the game clock's midnight and after every completed stage. The base
// looks it up as "DailyLevels/<language>/<name>_<suffix>", then without the suffix, then in the
// English folder, and caches it under "DailyLevelCache" in the "LevelData" domain. It holds the
// stage's own asset (DailyLevelAsset), whose carried-over letter the wheel reads, also when the
// level comes from the cache: the letter is then read again from the stage's file, since the cache
// keeps the level alone.
class DailyLevelService final : public BaseLevelService {
public:
    void Inject(Lanmere::Tandrel::Injector& in);

    std::string LevelsPath() const override { return "DailyLevels/"; }
    std::string GetUniqueName() override;
    std::string LevelCacheKey() const override { return DAILY_LEVEL_CACHE_KEY; }

protected:
    std::unique_ptr<BaseLevelAsset> LoadLevelAsset(const std::string& resourcePath, LevelFileProblem& problem) override;
    std::unique_ptr<BaseLevelAsset> CachedLevelAsset(Level level) override;

private:
    DailyGameService* _dailyGameService = nullptr;
};

}  // namespace Game
