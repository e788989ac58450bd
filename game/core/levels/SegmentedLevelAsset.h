#pragma once

#include "game/core/levels/BaseLevelAsset.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// A level of the accuracy-segmented catalogue ("AccuracySegmentedLevels/English/11Easy"): the level
// with the 33rd and 66th percentiles of play duration and accuracy measured for it, which the
// segmentation service reads.
struct SegmentedLevelAsset : BaseLevelAsset {
    float duration_p33 = 0;
    float duration_p66 = 0;
    float accuracy_p33 = 0;
    float accuracy_p66 = 0;

    template <class V>
    void Describe(V& v) {
        BaseLevelAsset::Describe(v);
        v("duration_p33", duration_p33);
        v("duration_p66", duration_p66);
        v("accuracy_p33", accuracy_p33);
        v("accuracy_p66", accuracy_p66);
    }
};

}  // namespace Game
