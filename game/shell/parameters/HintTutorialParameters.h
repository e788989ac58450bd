#pragma once

#include <cstdint>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// Hints granted by the hint tutorial. Read from "hint_tutorial_parameters".
struct HintTutorialParameters {
    std::int32_t giftAmount = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("giftAmount", giftAmount, Lanmere::Corvane::Tools::JsonAlias("GiftAmount"));
    }
};

}  // namespace Game
