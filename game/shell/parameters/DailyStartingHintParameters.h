#pragma once

#include <cstdint>
#include <vector>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// How many words of a daily level start with their first cell revealed, counted from the end of the
// word list: indexed by the level's difficulty, then by the stage minus 1. Read from
// "daily_starting_hint_parameters_v2".
struct DailyStartingHintParameters {
    std::int32_t isActive = 0;
    std::vector<std::vector<std::int32_t>> hintCountArrays;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("isActive", isActive, Lanmere::Corvane::Tools::JsonAlias("IsActive"));
        v("hintCountArrays", hintCountArrays, Lanmere::Corvane::Tools::JsonAlias("HintCountArray"));
    }
};

}  // namespace Game
