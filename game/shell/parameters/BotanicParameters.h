#pragma once

#include <cstdint>
#include <vector>

#include "game/shell/parameters/EventStageRecord.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// One plant-growing good.
struct BotanicReward {
    std::int32_t RewardType = 0;
    std::int32_t Amount = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("RewardType", RewardType, Lanmere::Corvane::Tools::JsonAlias("reward_type"));
        v("Amount", Amount);
    }
};

// One plant-growing stage.
struct BotanicStage : EventStageRecord<BotanicReward> {};

// The plant-growing event: switch, first and last weekday (Monday-based, wrapping over the week's
// end when the last is below the first), first level and stages. Read from "botanic_parameters".
struct BotanicParameters {
    std::int32_t IsActive = 0;
    std::vector<std::int32_t> ActiveDays;
    std::int32_t MinLevel = 0;
    std::vector<BotanicStage> Stages;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("IsActive", IsActive, Lanmere::Corvane::Tools::JsonAlias("isActive"));
        v("ActiveDays", ActiveDays, Lanmere::Corvane::Tools::JsonAlias("activeDays"));
        v("MinLevel", MinLevel, Lanmere::Corvane::Tools::JsonAlias("minLevel"));
        v("Stages", Stages, Lanmere::Corvane::Tools::JsonAlias("stages"));
    }
};

}  // namespace Game
