#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// One difficulty pattern: a letter per level of the set ("E" easy, "H" hard, "V" very hard, any
// other medium).
struct DifficultyBadgeSetParameters {
    std::int32_t Length = 0;
    std::string Pattern;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("Length", Length, Lanmere::Corvane::Tools::JsonAlias("length"));
        v("Pattern", Pattern, Lanmere::Corvane::Tools::JsonAlias("pattern"));
    }
};

// Difficulty badges: the upper-case language codes where they apply and the patterns keyed "s16",
// "s24" or "s32" by the set's level count. Read from "difficulty_badge_config".
struct DifficultyBadgeConfigParameters {
    std::vector<std::string> Languages;
    std::map<std::string, DifficultyBadgeSetParameters> Sets;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("Languages", Languages, Lanmere::Corvane::Tools::JsonAlias("supported_languages"));
        v("Sets", Sets, Lanmere::Corvane::Tools::JsonAlias("sets"));
    }
};

}  // namespace Game
