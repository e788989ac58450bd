// The current koi's progress bar as the quest popup shows it
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/shell/parameters/DailyQuestParameters.h"

namespace Game {

// The current koi's bar: its progress (from PreviousProgress to Progress when WillAnimate) over
// its requirement, the gift boxes' places on the bar (fractions), which are claimed, which were
// passed without being claimed and what each holds, and the coin multiplier shown on them;
// RewardText and OnCompleted are the popup's to fill.
struct DailyQuestKoiProgressData {
    std::string RewardText;
    std::int32_t Progress = 0;
    std::int32_t MaxProgress = 0;
    std::int32_t PreviousProgress = 0;
    bool WillAnimate = false;
    std::function<void()> OnCompleted;
    std::vector<float> GiftBoxPositions;
    std::vector<bool> ClaimedGiftBoxSteps;
    std::vector<int> UnclaimedPassedSteps;
    std::vector<std::vector<QuestRewardConfig>> GiftBoxRewards;
    float CoinEconomyMultiplier = 1;
};

}  // namespace Game
