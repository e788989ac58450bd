// Stand-in: the daily quest's koi progress record that the quest popup hands its koi bar (comes with the quests)
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/ui/tooltips/TooltipRewardData.h"

namespace Game {

// Stand-in of the koi progress record, with the fields the koi bar and the quest popup name; only
// Progress, MaxProgress and PreviousProgress are read by the bar.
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
    std::vector<std::vector<TooltipRewardData>> GiftBoxRewards;
    float CoinEconomyMultiplier = 1;
};

}  // namespace Game
