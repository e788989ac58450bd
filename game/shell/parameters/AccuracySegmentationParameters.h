#pragma once

#include <cstdint>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// Once the player has completed `level` levels, a running word accuracy of at least `threshold`
// makes the player Accurate, else Inaccurate. Read from "accuracy_segmentation_parameters".
struct AccuracySegmentationParameters {
    std::int32_t isActive = 0;
    std::int32_t level = 0;
    float threshold = 0.0f;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("isActive", isActive, Lanmere::Corvane::Tools::JsonAlias("IsActive"));
        v("level", level, Lanmere::Corvane::Tools::JsonAlias("Level"));
        v("threshold", threshold, Lanmere::Corvane::Tools::JsonAlias("Threshold"));
    }
};

}  // namespace Game
