#pragma once

#include <cstdint>

#include "game/profile/ISettingsScreenSources.h"
#include "game/telemetry/ILifetimeRecordSources.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class DailyGameService;
class DailyQuestService;
class StreakService;

// Hands the lifetime statistics and the settings screen the records the streak, the daily quest
// and the daily puzzle keep (their services stand on a floor above the readers). Without a service
// its figures are 0 (the daily stage 1). App-wide, bound by the project context.
class LifetimeRecordSources final : public IHighestStreakSource,
                                    public ICompletedQuestSource,
                                    public ICompletedDailySource,
                                    public IDailyStageSource {
public:
    void Inject(Lanmere::Tandrel::Injector& in);

    std::int32_t HighestStreak() const override;
    std::int32_t TotalCompletedQuestCount() const override;
    std::int32_t TotalCompletedDailyCount() const override;
    std::int32_t TotalCompletedStageCount() const override;
    std::int32_t CurrentStage() const override;

private:
    StreakService* _streakService = nullptr;
    DailyQuestService* _dailyQuestService = nullptr;
    DailyGameService* _dailyGameService = nullptr;
};

}  // namespace Game
