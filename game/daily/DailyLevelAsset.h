#pragma once

#include <cstdint>
#include <string>

#include "game/core/levels/BaseLevelAsset.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The packaged level of one daily stage ("DailyLevels/English/10_2_2": week 10, Wednesday,
// stage 2). extraLetterFromPreviousStage is the letter this stage adds to the previous stage's
// wheel ("" on stage 1); the wheel shows it in the last position.
struct DailyLevelAsset : BaseLevelAsset {
    std::int32_t weekIndex = 0;   // week of the year, 0-based
    std::int32_t stage = 0;       // 1-based
    std::int32_t dayOfWeek = 0;   // Monday 0 … Sunday 6
    std::string extraLetterFromPreviousStage;

    template <class V>
    void Describe(V& v) {
        v("weekIndex", weekIndex);
        v("stage", stage);
        v("dayOfWeek", dayOfWeek);
        v("extraLetterFromPreviousStage", extraLetterFromPreviousStage);
        BaseLevelAsset::Describe(v);
    }
};

// The daily puzzle's name for the same asset.
using DailyLevelScriptableObject = DailyLevelAsset;

}  // namespace Game
