#pragma once

#include <cstdint>
#include <vector>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// One level-end milestone series (the key holds a JSON array of them): the counted kind (None -1,
// MilestoneWord 0, MilestoneConsecutive 1, MilestoneLevel 2, MilestonePoint 3, MilestoneSet 4), the
// step after the last listed point, the points in increasing order, and the switch (on only when
// exactly 1). Read from "milestone_reach_parameters".
struct MilestoneReachParameters {
    std::int32_t MilestoneType = 0;
    std::int32_t DefaultStepSize = 0;
    std::vector<std::int32_t> milestoneReachPointList;
    std::int32_t MilestoneIsOn = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("MilestoneType", MilestoneType, Lanmere::Corvane::Tools::JsonAlias("milestoneType"));
        v("DefaultStepSize", DefaultStepSize, Lanmere::Corvane::Tools::JsonAlias("defaultStepSize"));
        v("milestoneReachPointList", milestoneReachPointList);
        v("MilestoneIsOn", MilestoneIsOn, Lanmere::Corvane::Tools::JsonAlias("milestoneIsOn"));
    }
};

}  // namespace Game
