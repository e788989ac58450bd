#pragma once

#include <cstdint>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// One subset of a set. No operation reads levelCount: only the number of entries counts.
struct SubSetDatum {
    std::int32_t levelCount = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("levelCount", levelCount);
    }
};

}  // namespace Game
