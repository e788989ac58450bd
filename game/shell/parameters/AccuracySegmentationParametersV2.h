#pragma once

#include <string>
#include <vector>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The lifecycle segmentation runs for these upper-case language codes. Read from
// "accuracy_segmentation_parameters_v2".
struct AccuracySegmentationParametersV2 {
    bool isActive = false;
    std::vector<std::string> supported_languages;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("isActive", isActive);
        v("supported_languages", supported_languages);
    }
};

}  // namespace Game
