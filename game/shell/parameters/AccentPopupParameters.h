#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The languages and level numbers at which the accent popup opens. Read from
// "accent_popup_parameters".
struct AccentPopupParameters {
    std::vector<std::string> Languages;
    std::vector<std::int32_t> Levels;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("Languages", Languages, Lanmere::Corvane::Tools::JsonAlias("Langs"));
        v("Levels", Levels);
    }
};

}  // namespace Game
