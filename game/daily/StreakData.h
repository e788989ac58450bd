#pragma once

#include <cstdint>

#include "platform/runtime/DateTime.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The play streak's stored record under "StreakData": the running streak and its last counted day
// (the zero date until the first), the first day the streak may run, the longest streak, whether the
// first streak popup after a level is still to come, and the last loss: the streak lost, the days
// missed and the day the loss was found (the zero date when cleared). Dates are midnights of the
// game clock.
struct StreakData {
    std::int32_t CurrentStreak = 0;
    Platform::DateTime LastStreakDate;
    Platform::DateTime StartDate;
    std::int32_t HighestStreak = 0;
    bool FirstEverStreak = false;
    std::int32_t LastLostStreak = 0;
    std::int32_t LastLostMissedDays = 0;
    Platform::DateTime LastLostDate;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("CurrentStreak", CurrentStreak);
        v("LastStreakDate", LastStreakDate);
        v("StartDate", StartDate);
        v("HighestStreak", HighestStreak);
        v("FirstEverStreak", FirstEverStreak);
        v("LastLostStreak", LastLostStreak);
        v("LastLostMissedDays", LastLostMissedDays);
        v("LastLostDate", LastLostDate);
    }
};

}  // namespace Game
