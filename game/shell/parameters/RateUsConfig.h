#pragma once

#include <cstdint>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The rate-us popup: its first level, the switch, the most asks, and the retries (after n asks the
// next waits for level RetryStartLevel + RetryLevelMultiplier × (n − 1)). Read from
// "rate_us_config_v2".
struct RateUsConfig {
    std::int32_t StartLevel = 0;
    bool IsEnabled = false;
    std::int32_t MaxAskCount = 0;
    std::int32_t RetryStartLevel = 0;
    std::int32_t RetryLevelMultiplier = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("StartLevel", StartLevel);
        v("IsEnabled", IsEnabled);
        v("MaxAskCount", MaxAskCount);
        v("RetryStartLevel", RetryStartLevel);
        v("RetryLevelMultiplier", RetryLevelMultiplier);
    }
};

}  // namespace Game
