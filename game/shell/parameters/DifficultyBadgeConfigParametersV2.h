#pragma once

#include <string>
#include <vector>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// Difficulty badges: the upper-case language codes where they apply and the patterns from which the
// set service picks the one that fits a set. Read from "difficulty_badge_parameters_v2".
struct DifficultyBadgeConfigParametersV2 {
    std::vector<std::string> Languages;
    std::vector<std::string> Patterns;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("Languages", Languages, Lanmere::Corvane::Tools::JsonAlias("supported_languages"));
        v("Patterns", Patterns, Lanmere::Corvane::Tools::JsonAlias("patterns"));
    }
};

}  // namespace Game
