#pragma once

#include <cstdint>
#include <vector>

#include "game/shell/events/ItemType.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// One good granted after the first interstitial; an amount of 0 or less is skipped.
struct FirstAdReward {
    std::int32_t RewardType = 0;
    std::int32_t RewardAmount = 0;

    Game::ItemType ItemType() const { return static_cast<Game::ItemType>(RewardType); }

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("RewardType", RewardType);
        v("RewardAmount", RewardAmount);
    }
};

// Goods granted after the first interstitial; active unless the record says otherwise. Read from
// "first_ad_reward_parameters".
struct FirstAdRewardParameters {
    bool IsActive = true;
    std::vector<FirstAdReward> Rewards;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("IsActive", IsActive);
        v("Rewards", Rewards);
    }
};

}  // namespace Game
