#pragma once

#include <cstdint>
#include <vector>

#include "game/shell/parameters/TypeAmountRecord.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// One welcome-back good.
struct WelcomeBackReward : TypeAmountRecord {};

// The goods for at least `RequiredDays` days away.
struct WelcomeBackTier {
    std::int32_t RequiredDays = 0;
    std::vector<WelcomeBackReward> Rewards;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("RequiredDays", RequiredDays);
        v("Rewards", Rewards);
    }
};

// Welcome-back rewards by days away. Read from "welcome_back".
struct WelcomeBackParameters {
    std::vector<WelcomeBackTier> Tiers;

    // The tier with the largest RequiredDays not above `daysAway` (the first of equals); none when
    // every tier asks for more days.
    const WelcomeBackTier* GetMatchingTier(std::int32_t daysAway) const {
        const WelcomeBackTier* match = nullptr;
        for (const auto& tier : Tiers) {
            if (tier.RequiredDays <= daysAway && (match == nullptr || tier.RequiredDays > match->RequiredDays)) match = &tier;
        }
        return match;
    }

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("Tiers", Tiers);
    }
};

}  // namespace Game
