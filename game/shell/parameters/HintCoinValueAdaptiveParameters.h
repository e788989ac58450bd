#pragma once

#include <cstdint>
#include <vector>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// Coin prices of the first, second, … hint bought with coins in a level; the last entry holds for
// all later ones. Read from "hint_coin_value_adaptive".
struct HintCoinValueAdaptiveParameters {
    std::vector<std::int32_t> prices;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("prices", prices, Lanmere::Corvane::Tools::JsonAlias("Prices"));
    }
};

}  // namespace Game
