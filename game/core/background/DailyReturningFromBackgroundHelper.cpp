/*
 * Adds a change-of-day test to the base's return handling and puts the game mode back to Game
 * before it starts the base's trip to the loader.
 */
#include "game/core/background/DailyReturningFromBackgroundHelper.h"

#include "game/shell/settings/LevelInfo.h"
#include "game/shell/time/DateExtension.h"

namespace Game {

void DailyReturningFromBackgroundHelper::OnReturningFromBackground(bool isPaused) {
    BaseReturningFromBackgroundHelper::OnReturningFromBackground(isPaused);
    // Without a recorded background time there is no day to compare.
    if (isPaused || !backgroundTimeData) return;
    if (backgroundTimeData->LastBackgroundTime.DayOfYear() != DateExtension::Now().DayOfYear()) SendToLoader();
}

void DailyReturningFromBackgroundHelper::SendToLoader() {
    LevelInfo::SetGameMode(GameMode::Game);
    BaseReturningFromBackgroundHelper::SendToLoader();
}

}  // namespace Game
