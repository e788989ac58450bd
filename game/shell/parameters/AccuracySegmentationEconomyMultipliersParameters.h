#pragma once

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// Coin reward multipliers of the lifecycle economy difficulty (2 takes Low, 0 High, any other Mid).
// Read from "accuracy_segmentation_economy_multipliers_parameters".
struct AccuracySegmentationEconomyMultipliersParameters {
    float Low = 0.8f;
    float Mid = 1.0f;
    float High = 1.2f;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("Low", Low);
        v("Mid", Mid);
        v("High", High);
    }
};

}  // namespace Game
