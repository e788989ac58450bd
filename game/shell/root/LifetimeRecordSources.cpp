/*
 * Forwards each figure from the service that keeps it and stores no numbers of its own, so a
 * reader gets what the service answers at that moment. The three pointers are null until Inject
 * runs, and each getter tests its own pointer, so an early call yields the fallback.
 */
#include "game/shell/root/LifetimeRecordSources.h"

#include "framework/injection/Injector.h"
#include "game/daily/DailyGameService.h"
#include "game/daily/StreakService.h"
#include "game/quest/DailyQuestService.h"

namespace Game {

void LifetimeRecordSources::Inject(Lanmere::Tandrel::Injector& in) {
    in(_streakService, false);
    in(_dailyQuestService, false);
    in(_dailyGameService, false);
}

std::int32_t LifetimeRecordSources::HighestStreak() const { return _streakService != nullptr ? _streakService->HighestStreak() : 0; }

std::int32_t LifetimeRecordSources::TotalCompletedQuestCount() const {
    return _dailyQuestService != nullptr ? _dailyQuestService->TotalCompletedQuestCount() : 0;
}

std::int32_t LifetimeRecordSources::TotalCompletedDailyCount() const {
    return _dailyGameService != nullptr ? _dailyGameService->TotalCompletedDailyCount() : 0;
}

std::int32_t LifetimeRecordSources::TotalCompletedStageCount() const {
    return _dailyGameService != nullptr ? _dailyGameService->TotalCompletedStageCount() : 0;
}

// Falls back to 1 where the counts fall back to 0: without the daily service a reader sees stage 1
// with 0 completed stages.
std::int32_t LifetimeRecordSources::CurrentStage() const { return _dailyGameService != nullptr ? _dailyGameService->CurrentStage() : 1; }

}  // namespace Game
