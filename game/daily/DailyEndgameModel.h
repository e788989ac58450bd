#pragma once

#include "game/daily/DailyGameData.h"
#include "platform/engine/math/Color.h"

namespace Game {

// What the daily end screen shows: the stage's rewards, whether the rewarded ad is offered and
// whether the day's last stage was just completed.
struct DailyEndgameModel {
    DailyRewardModel dailyRewardModel;
    bool isRewardedActive = false;
    bool allStagesCompleted = false;
};

// The colours handed with the end screen's texts.
struct DailyEndgameTextColorModel {
    Platform::Engine::Color TitleColor;
    Platform::Engine::Color StageTextColor;
};

}  // namespace Game
