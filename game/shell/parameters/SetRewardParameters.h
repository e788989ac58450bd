#pragma once

#include <cstdint>
#include <vector>

#include "game/shell/events/ItemType.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// One good granted when a set starts.
struct SetReward {
    std::int32_t rewardType = 0;
    std::int32_t rewardAmount = 0;

    Game::ItemType ItemType() const { return static_cast<Game::ItemType>(rewardType); }

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("rewardType", rewardType, Lanmere::Corvane::Tools::JsonAlias("RewardType"));
        v("rewardAmount", rewardAmount, Lanmere::Corvane::Tools::JsonAlias("RewardAmount"));
    }
};

// Goods granted when a set starts. Read from "set_reward_parameters_v2".
struct SetRewardParameters {
    std::vector<SetReward> SetRewards;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("SetRewards", SetRewards, Lanmere::Corvane::Tools::JsonAlias("Rewards"));
    }
};

}  // namespace Game
