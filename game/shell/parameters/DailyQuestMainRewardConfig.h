#pragma once

#include <cstdint>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The reward of a completed koi pond. Read from "koi_pond_total_progress_reward".
struct DailyQuestMainRewardConfig {
    std::int32_t RewardType = 0;
    std::int32_t RewardAmount = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("RewardType", RewardType);
        v("RewardAmount", RewardAmount, Lanmere::Corvane::Tools::JsonAlias("Amount"));
    }
};

}  // namespace Game
