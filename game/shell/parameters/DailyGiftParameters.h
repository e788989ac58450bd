#pragma once

#include <cstdint>
#include <vector>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// One day's gift, with an alternative gift that serves while the mini-game is active when its
// amount is above 0.
struct DailyGiftReward {
    std::int32_t type = 0;
    std::int32_t amount = 0;
    std::int32_t alternativeType = 0;
    std::int32_t alternativeAmount = 0;

    bool HasAlternative() const { return alternativeAmount > 0; }
    std::int32_t GetEffectiveType(bool useAlternative) const { return useAlternative && HasAlternative() ? alternativeType : type; }
    std::int32_t GetEffectiveAmount(bool useAlternative) const {
        return useAlternative && HasAlternative() ? alternativeAmount : amount;
    }

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("type", type, Lanmere::Corvane::Tools::JsonAlias("Type"));
        v("amount", amount, Lanmere::Corvane::Tools::JsonAlias("Amount"));
        v("alternativeType", alternativeType, Lanmere::Corvane::Tools::JsonAlias("AlternativeType"));
        v("alternativeAmount", alternativeAmount, Lanmere::Corvane::Tools::JsonAlias("AlternativeAmount"));
    }
};

// The daily gift: switch, the free gift, first level and the gifts of the days in order. Read from
// "daily_gift_parameters_v3".
struct DailyGiftParameters {
    bool isActive = false;
    bool freeGiftAvailable = false;
    std::int32_t minLevel = 0;
    std::vector<DailyGiftReward> rewards;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("isActive", isActive, Lanmere::Corvane::Tools::JsonAlias("IsActive"));
        v("freeGiftAvailable", freeGiftAvailable, Lanmere::Corvane::Tools::JsonAlias("FreeGiftAvailable"));
        v("minLevel", minLevel, Lanmere::Corvane::Tools::JsonAlias("MinLevel"));
        v("rewards", rewards, Lanmere::Corvane::Tools::JsonAlias("Rewards"));
    }
};

}  // namespace Game
