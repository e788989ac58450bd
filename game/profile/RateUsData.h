#pragma once

#include <cstdint>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The player's answers to the rate-us popup, kept as JSON under "RateUsData": the last rating
// answered (0 to 5) and how many times the player answered.
struct RateUsData {
    static constexpr const char* PREFERENCE_KEY = "RateUsData";

    std::int32_t rating = 0;
    std::int32_t askCount = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("rating", rating);
        v("askCount", askCount);
    }
};

}  // namespace Game
