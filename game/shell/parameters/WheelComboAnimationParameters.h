#pragma once

#include <cstdint>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The letter wheel's combo animation and the first level that shows it. Read from
// "wheel_combo_anim_parameters".
struct WheelComboAnimationParameters {
    bool IsActive = false;
    std::int32_t ComboBeginLevel = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("IsActive", IsActive);
        v("ComboBeginLevel", ComboBeginLevel);
    }
};

}  // namespace Game
