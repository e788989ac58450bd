#pragma once

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// Whether the locks of the daily-quest and the daily-puzzle menu buttons (and of the tutorials
// pointing at them) are active. Read from "button_lock_parameters".
struct ButtonLockParameters {
    bool IsDailyQuestLockActive = false;
    bool IsDailyLevelLockActive = false;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("IsDailyQuestLockActive", IsDailyQuestLockActive);
        v("IsDailyLevelLockActive", IsDailyLevelLockActive);
    }
};

}  // namespace Game
