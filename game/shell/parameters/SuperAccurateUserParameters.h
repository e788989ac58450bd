#pragma once

#include <cstdint>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// An Accurate player whose second running average up to `endLevel` reaches `threshold` becomes
// SuperAccurate. Read from "superaccurate_user_parameter".
struct SuperAccurateUserParameters {
    std::int32_t endLevel = 0;
    float threshold = 0.0f;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("endLevel", endLevel, Lanmere::Corvane::Tools::JsonAlias("Level"));
        v("threshold", threshold, Lanmere::Corvane::Tools::JsonAlias("Threshold"));
    }
};

}  // namespace Game
