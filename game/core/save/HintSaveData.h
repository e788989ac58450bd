#pragma once

#include <cstdint>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The board column and row of a cell revealed by a hint.
struct HintSaveData {
    std::int32_t x = 0;
    std::int32_t y = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("x", x);
        v("y", y);
    }
};

}  // namespace Game
