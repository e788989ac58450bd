#pragma once

#include <cstdint>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The multiple hint: its first level, its coin price and the multiple hints its tutorial grants.
// Read from "multiple_hint_parameters".
struct MultipleHintParameters {
    std::int32_t unlockLevel = 0;
    std::int32_t price = 0;
    std::int32_t tutorialHintCount = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("unlockLevel", unlockLevel, Lanmere::Corvane::Tools::JsonAlias("UnlockLevel"));
        v("price", price, Lanmere::Corvane::Tools::JsonAlias("Price"));
        v("tutorialHintCount", tutorialHintCount, Lanmere::Corvane::Tools::JsonAlias("TutorialHintCount"));
    }
};

}  // namespace Game
