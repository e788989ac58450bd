// One quest's row data that the quest popup hands its rows
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/shell/events/ItemType.h"

namespace Game {

// One reward of a quest as a row shows it: its kind and its amount as text (coins multiplied).
struct DailyQuestProgressRewardModel {
    ::Game::ItemType RewardType{};
    std::string RewardText;
};

// A quest as the popup's row shows it: its description, progress (from PreviousProgress to Progress
// when WillAnimate), target, koi tokens, the kind of its first reward and its rewards.
struct DailyQuestProgressData {
    std::string DescriptionText;
    std::int32_t Progress = 0;
    std::int32_t MaxProgress = 0;
    std::int32_t PreviousProgress = 0;
    ::Game::ItemType RewardType{};
    std::int32_t Tokens = 0;
    bool WillAnimate = false;
    std::vector<DailyQuestProgressRewardModel> Rewards;

    bool IsComplete() const { return Progress == MaxProgress; }
};

}  // namespace Game
