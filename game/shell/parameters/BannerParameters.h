#pragma once

#include <cstdint>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// Game-side banner on (an integer switch). Read from "banner_parameters".
struct BannerParameters {
    std::int32_t isActive = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("isActive", isActive, Lanmere::Corvane::Tools::JsonAlias("IsActive"));
    }
};

}  // namespace Game
