// Stand-in: one daily quest's progress record that the quest popup hands its rows (comes with the quests)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/shell/events/ItemType.h"

namespace Game {

// One reward of a quest: its kind and amount.
struct DailyQuestRewardData {
    ::Game::ItemType ItemType{};
    std::int32_t Amount = 0;
};

// Stand-in of a quest's progress record, with the fields the quest popup and its rows name; the
// rows read DescriptionText, Progress, MaxProgress, PreviousProgress, Tokens and IsComplete.
struct DailyQuestProgressData {
    std::string DescriptionText;
    std::int32_t Progress = 0;
    std::int32_t MaxProgress = 0;
    std::int32_t PreviousProgress = 0;
    ::Game::ItemType RewardType{};
    std::int32_t Tokens = 0;
    bool WillAnimate = false;
    std::vector<DailyQuestRewardData> Rewards;

    bool IsComplete() const { return Progress == MaxProgress; }
};

}  // namespace Game
