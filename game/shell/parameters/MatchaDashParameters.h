#pragma once

#include <cstdint>
#include <vector>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// One dash-event good.
struct MatchaDashRewardConfig {
    std::int32_t RewardType = 0;
    std::int32_t RewardAmount = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("RewardType", RewardType);
        v("RewardAmount", RewardAmount, Lanmere::Corvane::Tools::JsonAlias("Amount"));
    }
};

// The dash event: first level, the weekdays on which an event may run (Sunday-based), the base
// target, the run length after which the increase moves by `Increment` (never below 0), and the
// completion goods. Read from "matcha_dash_parameters".
struct MatchaDashParameters {
    std::int32_t MinLevel = 0;
    std::vector<std::int32_t> ActiveDays;
    std::int32_t DefaultProgress = 0;
    std::int32_t IncreaseEveryXEvent = 0;
    std::int32_t Increment = 0;
    std::vector<MatchaDashRewardConfig> Rewards;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("MinLevel", MinLevel);
        v("ActiveDays", ActiveDays, Lanmere::Corvane::Tools::JsonAlias("activeDays"));
        v("DefaultProgress", DefaultProgress, Lanmere::Corvane::Tools::JsonAlias("defaultProgress"));
        v("IncreaseEveryXEvent", IncreaseEveryXEvent);
        v("Increment", Increment, Lanmere::Corvane::Tools::JsonAlias("increment"));
        v("Rewards", Rewards);
    }
};

}  // namespace Game
