#pragma once

#include <cstdint>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The daily shop offer: its first level and switch. Read from "push_offer_config".
struct PushOfferConfig {
    std::int32_t MinLevel = 0;
    bool IsEnabled = false;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("MinLevel", MinLevel);
        v("IsEnabled", IsEnabled);
    }
};

}  // namespace Game
