#pragma once

#include <cstdint>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// A good of remote configuration as its item type and amount, under those names; the records of
// the features' goods that have just these two fields derive from it.
struct TypeAmountRecord {
    std::int32_t Type = 0;
    std::int32_t Amount = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("Type", Type);
        v("Amount", Amount);
    }
};

}  // namespace Game
