#pragma once

#include <cstdint>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The rewarded-tile offer: open or not, the idle seconds and failed attempts before it, its first
// level and the most offers. Read from "tile_rewarded_parameters".
struct TileRewardedParameters {
    bool isOpen = false;
    std::int32_t activationWaitSeconds = 0;
    std::int32_t wordAttemptsCount = 0;
    std::int32_t minReqLevelCount = 0;
    std::int32_t showCount = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("isOpen", isOpen, Lanmere::Corvane::Tools::JsonAlias("IsOpen"));
        v("activationWaitSeconds", activationWaitSeconds, Lanmere::Corvane::Tools::JsonAlias("ActivationWaitSeconds"));
        v("wordAttemptsCount", wordAttemptsCount, Lanmere::Corvane::Tools::JsonAlias("WordAttemptsCount"));
        v("minReqLevelCount", minReqLevelCount, Lanmere::Corvane::Tools::JsonAlias("MinReqLevelCount"));
        v("showCount", showCount, Lanmere::Corvane::Tools::JsonAlias("ShowCount"));
    }
};

}  // namespace Game
