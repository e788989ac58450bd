#pragma once

#include <cstdint>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// Game-side interstitials on (an integer switch). Read from "interstitial_parameters".
struct InterstitialParameters {
    std::int32_t isActive = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("isActive", isActive, Lanmere::Corvane::Tools::JsonAlias("IsActive"));
    }
};

}  // namespace Game
