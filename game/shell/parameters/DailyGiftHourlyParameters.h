#pragma once

#include <cstdint>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The hourly free gift and the minutes until it is claimable again. Read from
// "daily_gift_hourly_parameters".
struct DailyGiftHourlyParameters {
    bool HourlyActive = false;
    std::int32_t RefreshTimeInMinutes = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("HourlyActive", HourlyActive);
        v("RefreshTimeInMinutes", RefreshTimeInMinutes);
    }
};

}  // namespace Game
