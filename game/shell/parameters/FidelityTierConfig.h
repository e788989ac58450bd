#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// One device quality tier: low-resolution art, default idles, the water variant, fog, render scale,
// target frame rate and the lowest device score of the tier.
struct FidelityTierSettings {
    bool lowres = false;
    bool defaultIdles = false;
    std::string water;
    bool fog = false;
    std::int32_t renderScale = 0;
    std::int32_t targetFps = 0;
    std::int32_t score = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("lowres", lowres, Lanmere::Corvane::Tools::JsonAlias("Lowres"));
        v("defaultIdles", defaultIdles);
        v("water", water);
        v("fog", fog);
        v("renderScale", renderScale);
        v("targetFps", targetFps);
        v("score", score);
    }
};

// The four device quality tiers. Read from "fidelity_parameters".
struct FidelityTierConfig {
    std::optional<FidelityTierSettings> tier1;
    std::optional<FidelityTierSettings> tier2;
    std::optional<FidelityTierSettings> tier3;
    std::optional<FidelityTierSettings> tier4;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("tier1", tier1, Lanmere::Corvane::Tools::JsonAlias("Tier1"));
        v("tier2", tier2, Lanmere::Corvane::Tools::JsonAlias("Tier2"));
        v("tier3", tier3, Lanmere::Corvane::Tools::JsonAlias("Tier3"));
        v("tier4", tier4, Lanmere::Corvane::Tools::JsonAlias("Tier4"));
    }
};

}  // namespace Game
