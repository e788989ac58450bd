#pragma once

#include "platform/runtime/DateTime.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The moment the application last went to the background, on the game clock. Kept in the
// preference "BackgroundTimeData" as {"LastBackgroundTime":"<the date's 64-bit binary form>"}.
struct BackgroundTimeData {
    Platform::DateTime LastBackgroundTime;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("LastBackgroundTime", LastBackgroundTime);
    }
};

}  // namespace Game
