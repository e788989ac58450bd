#pragma once

#include <cstdint>
#include <vector>

#include "game/shell/parameters/EventStageRecord.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// One vase-repair good.
struct KintsugiReward {
    std::int32_t RewardTypeIndex = 0;
    std::int32_t Amount = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("RewardTypeIndex", RewardTypeIndex, Lanmere::Corvane::Tools::JsonAlias("reward_type"));
        v("Amount", Amount);
    }
};

// The vase-repair event: switch, first level, its first and last weekday (Sunday-based; the period
// wraps over the week's end when the last is below the first) and its stages in order. Read from
// "kintsugi_parameters".
struct KintsugiParameters {
    // One vase-repair stage: its index, the level progress it needs and its goods.
    struct Stage : EventStageRecord<KintsugiReward> {};

    std::int32_t IsActive = 0;
    std::int32_t MinLevel = 0;
    std::int32_t BeginDayIndex = 0;
    std::int32_t EndDayIndex = 0;
    std::vector<Stage> Stages;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("IsActive", IsActive, Lanmere::Corvane::Tools::JsonAlias("isActive"));
        v("MinLevel", MinLevel, Lanmere::Corvane::Tools::JsonAlias("minLevel"));
        v("BeginDayIndex", BeginDayIndex, Lanmere::Corvane::Tools::JsonAlias("beginDayIndex"));
        v("EndDayIndex", EndDayIndex, Lanmere::Corvane::Tools::JsonAlias("endDayIndex"));
        v("Stages", Stages, Lanmere::Corvane::Tools::JsonAlias("stages"));
    }
};

}  // namespace Game
