#pragma once

#include <cstdint>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The rewarded store product: a reward type and amount. Read from "rewarded_offer_config".
struct RewardedOfferConfig {
    std::int32_t rewardType = 0;
    std::int32_t rewardAmount = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("rewardType", rewardType, Lanmere::Corvane::Tools::JsonAlias("Type"));
        v("rewardAmount", rewardAmount, Lanmere::Corvane::Tools::JsonAlias("Amount"));
    }
};

}  // namespace Game
