#pragma once

#include <cstdint>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The switches of the easy parameters served to inaccurate players (each on when above 0): hint
// difficulty 0, the built-in extra-words configuration, the "easy" level variants, the built-in
// cell-found-hint parameters. Read from "inaccurate_user_parameter".
struct InaccurateUserParameters {
    std::int32_t hintDifficultyActive = 0;
    std::int32_t extraWordProgressActive = 0;
    std::int32_t levelDifficultyActive = 0;
    std::int32_t cellFoundHintActive = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("hintDifficultyActive", hintDifficultyActive, Lanmere::Corvane::Tools::JsonAlias("HintDifficulty"));
        v("extraWordProgressActive", extraWordProgressActive, Lanmere::Corvane::Tools::JsonAlias("ExtraWordProgress"));
        v("levelDifficultyActive", levelDifficultyActive, Lanmere::Corvane::Tools::JsonAlias("LevelDifficulty"));
        v("cellFoundHintActive", cellFoundHintActive, Lanmere::Corvane::Tools::JsonAlias("CellFoundHint"));
    }
};

}  // namespace Game
