#pragma once

#include <cstdint>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The play streak: runs only when IsActive is exactly 1 and the level number is above MinLevel;
// DayOffset days are added to today for the first record's start date. Read from "streak_config".
struct StreakConfig {
    std::int32_t IsActive = 0;
    std::int32_t DayOffset = 0;
    std::int32_t MinLevel = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("IsActive", IsActive);
        v("DayOffset", DayOffset);
        v("MinLevel", MinLevel);
    }
};

}  // namespace Game
