#pragma once

#include <cstdint>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// Whether alternative spellings of board words are used, and from which level. Read from
// "alternative_word_parameters_v2".
struct AlternativeWordParameters {
    bool isActive = false;
    std::int32_t levelThreshold = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("isActive", isActive, Lanmere::Corvane::Tools::JsonAlias("IsActive"));
        v("levelThreshold", levelThreshold, Lanmere::Corvane::Tools::JsonAlias("LevelThreshold"));
    }
};

}  // namespace Game
