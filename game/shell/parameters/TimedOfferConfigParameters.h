#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// One good of the timed offer.
struct TimedOfferReward {
    std::int32_t type = 0;
    std::int32_t amount = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("type", type, Lanmere::Corvane::Tools::JsonAlias("Type"));
        v("amount", amount, Lanmere::Corvane::Tools::JsonAlias("Amount"));
    }
};

// The timed offer: on or off, its store product, first level, length in days and goods. Consumers
// take level 20 and 4 days when the record is missing. Read from "timed_offer_config".
struct TimedOfferConfigParameters {
    bool isActive = false;
    std::string productID;
    std::int32_t minLevel = 0;
    std::int32_t durationOfDays = 0;
    std::vector<TimedOfferReward> rewards;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("isActive", isActive, Lanmere::Corvane::Tools::JsonAlias("IsActive"));
        v("productID", productID, Lanmere::Corvane::Tools::JsonAlias("ProductID"));
        v("minLevel", minLevel, Lanmere::Corvane::Tools::JsonAlias("MinLevel"));
        v("durationOfDays", durationOfDays, Lanmere::Corvane::Tools::JsonAlias("DurationOfDays"));
        v("rewards", rewards, Lanmere::Corvane::Tools::JsonAlias("Rewards"));
    }
};

}  // namespace Game
