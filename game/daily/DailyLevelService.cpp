#include "game/daily/DailyLevelService.h"

#include <string>
#include <utility>

#include "framework/injection/Injector.h"
#include "game/core/loading/BaseLevelServiceAssets.h"
#include "game/daily/DailyGameService.h"
#include "game/daily/DailyLevelAsset.h"

namespace Game {

void DailyLevelService::Inject(Lanmere::Tandrel::Injector& in) {
    in(_dailyGameService);
    BaseLevelService::Inject(in);
}

std::string DailyLevelService::GetUniqueName() {
    return std::to_string(_dailyGameService->CurrentWeekIndex()) + "_" + std::to_string(_dailyGameService->TodayDayOfWeekIndex()) + "_" +
           std::to_string(_dailyGameService->CompletedStageCount() + 1);
}

std::unique_ptr<BaseLevelAsset> DailyLevelService::LoadLevelAsset(const std::string& resourcePath, LevelFileProblem& problem) {
    return LoadAsset<DailyLevelAsset>(resourcePath, problem);
}

std::unique_ptr<BaseLevelAsset> DailyLevelService::CachedLevelAsset(Level level) {
    // The cached level's id is the unique name, with "_" and the suffix it was found for.
    const std::string name = GetUniqueName();
    const std::string suffix = level.Id.size() > name.size() + 1 && level.Id.starts_with(name + "_") ? level.Id.substr(name.size() + 1) : "";
    std::unique_ptr<BaseLevelAsset> asset;
    for (const std::string& path : LevelPaths(name, suffix)) {
        LevelFileProblem problem;
        if ((asset = LoadAsset<DailyLevelAsset>(path, problem))) break;
    }
    // A stage whose file is gone keeps its cached level, without a carried-over letter.
    if (asset == nullptr) asset = std::make_unique<DailyLevelAsset>();
    asset->level = std::move(level);
    return asset;
}

}  // namespace Game
