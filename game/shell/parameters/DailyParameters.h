#pragma once

#include <cstdint>
#include <vector>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The rewards of one completed daily stage: reward types and amounts paired by position (at most
// the first two pairs count).
struct DailyRewardConfig {
    std::vector<std::int32_t> rewardType;
    std::vector<std::int32_t> rewards;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("rewardType", rewardType, Lanmere::Corvane::Tools::JsonAlias("Type"));
        v("rewards", rewards, Lanmere::Corvane::Tools::JsonAlias("Multiplier"));
    }
};

// The daily puzzle: switch, first level, the rewards of the 1st, 2nd, … stage of the day, the cell-
// found-hint percentage for words of three letters or fewer, and the rewarded multiplier of stage
// rewards. Read from "meta_collection_config_v2".
struct DailyParameters {
    std::int32_t isActive = 0;
    std::int32_t minLevel = 0;
    std::vector<DailyRewardConfig> dailyStageRewardConfig;
    std::int32_t cPercentage = 0;
    bool rewardedEnabled = false;
    std::int32_t rewardedMultiplier = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("isActive", isActive, Lanmere::Corvane::Tools::JsonAlias("IsActive"));
        v("minLevel", minLevel, Lanmere::Corvane::Tools::JsonAlias("MinLevel"));
        v("dailyStageRewardConfig", dailyStageRewardConfig, Lanmere::Corvane::Tools::JsonAlias("RewardConfig"));
        v("cPercentage", cPercentage, Lanmere::Corvane::Tools::JsonAlias("CPercentage"));
        v("rewardedEnabled", rewardedEnabled, Lanmere::Corvane::Tools::JsonAlias("RewardedEnabled"));
        v("rewardedMultiplier", rewardedMultiplier, Lanmere::Corvane::Tools::JsonAlias("RewardedMultiplier"));
    }
};

}  // namespace Game
