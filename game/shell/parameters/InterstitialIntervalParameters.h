#pragma once

#include <cstdint>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The time between interstitials by level: the levels between them, and the minutes since the level
// started that must have passed below the first, below the second and from there on. Read from
// "interstitial_interval_parameters_v3".
struct InterstitialIntervalParameters {
    bool isActive = false;
    std::int32_t levelInterval = 0;
    float firstTimeInterval = 0.0f;
    float secondTimeInterval = 0.0f;
    float thirdTimeInterval = 0.0f;
    std::int32_t firstThreshold = 0;
    std::int32_t secondThreshold = 0;
    std::int32_t thirdThreshold = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("isActive", isActive, Lanmere::Corvane::Tools::JsonAlias("IsActive"));
        v("levelInterval", levelInterval, Lanmere::Corvane::Tools::JsonAlias("Interval"));
        v("firstTimeInterval", firstTimeInterval, Lanmere::Corvane::Tools::JsonAlias("FirstTimeInterval"));
        v("secondTimeInterval", secondTimeInterval, Lanmere::Corvane::Tools::JsonAlias("SecondTimeInterval"));
        v("thirdTimeInterval", thirdTimeInterval, Lanmere::Corvane::Tools::JsonAlias("ThirdTimeInterval"));
        v("firstThreshold", firstThreshold, Lanmere::Corvane::Tools::JsonAlias("FirstLevelThreshold"));
        v("secondThreshold", secondThreshold, Lanmere::Corvane::Tools::JsonAlias("SecondLevelThreshold"));
        v("thirdThreshold", thirdThreshold, Lanmere::Corvane::Tools::JsonAlias("ThirdLevelThreshold"));
    }
};

}  // namespace Game
