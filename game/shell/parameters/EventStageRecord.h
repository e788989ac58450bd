#pragma once

#include <cstdint>
#include <vector>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// One stage of a staged event (plant-growing, vase-repair), over the event's own goods record: its
// index, the level progress it needs and its goods.
template <class TReward>
struct EventStageRecord {
    std::int32_t StageIndex = 0;
    std::int32_t RequiredLevelProgress = 0;
    std::vector<TReward> Rewards;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("StageIndex", StageIndex, Lanmere::Corvane::Tools::JsonAlias("stage_index"));
        v("RequiredLevelProgress", RequiredLevelProgress, Lanmere::Corvane::Tools::JsonAlias("level_progress_required"));
        v("Rewards", Rewards);
    }
};

}  // namespace Game
