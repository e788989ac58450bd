#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/ui/tooltips/TooltipRewardData.h"

namespace Game {

struct DailyQuestKoiProgressData;

// What the daily quest popup builds its koi bar from at each Initialize: the koi's progress record
// (held by reference, it belongs to the popup), the koi's name, the gift-box steps as fractions of
// the bar with their claimed flags (none: all unclaimed) and tooltip rewards, and the listener the
// bar calls when it reaches a step, with the step and the continuation it must call.
struct DailyQuestKoiProgressViewModel {
    using StepListener = std::function<void(int step, std::function<void()> continueAction)>;

    const DailyQuestKoiProgressData* DailyQuestMainProgressData = nullptr;
    bool IsTimed = false;
    std::string TimeRemainingText;
    std::string KoiNameText;
    std::string AfterClaimKoiNameText;
    std::vector<float> GiftBoxPositions;
    std::optional<std::vector<bool>> ClaimedGiftBoxSteps;
    StepListener OnGiftBoxStepReached;
    std::vector<std::vector<TooltipRewardData>> GiftBoxRewards;
};

}  // namespace Game
