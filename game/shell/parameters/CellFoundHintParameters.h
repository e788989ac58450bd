#pragma once

#include <cstdint>
#include <optional>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The alternative cell-found-hint rule for large boards: from `wordThreshold` board words on, while
// the board has at most `threeLetterWordCount` three-letter words, a word passes the draw with
// `bypassDistribution` percent.
struct BypassParameters {
    std::int32_t wordThreshold = 0;
    std::int32_t threeLetterWordCount = 0;
    std::int32_t bypassDistribution = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("wordThreshold", wordThreshold, Lanmere::Corvane::Tools::JsonAlias("WordThreshold"));
        v("threeLetterWordCount", threeLetterWordCount, Lanmere::Corvane::Tools::JsonAlias("ThreeLetterWordCount"));
        v("bypassDistribution", bypassDistribution, Lanmere::Corvane::Tools::JsonAlias("BypassDistribution"));
    }
};

// The cell-found-hint draw of board creation, which decides per word whether it takes part: integer
// switches per mode, the first level, and the percentage with which a word passes (0: exactly the
// words under four letters pass). Read from "cell_found_hint_parameters_v2".
struct CellFoundHintParameters {
    std::int32_t isActiveNormal = 0;
    std::int32_t isActiveDaily = 0;
    std::int32_t minLevel = 0;
    std::int32_t distribution = 0;
    std::optional<BypassParameters> bypassParameters;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("isActiveNormal", isActiveNormal, Lanmere::Corvane::Tools::JsonAlias("NormalActive"));
        v("isActiveDaily", isActiveDaily, Lanmere::Corvane::Tools::JsonAlias("DailyActive"));
        v("minLevel", minLevel, Lanmere::Corvane::Tools::JsonAlias("MinLevel"));
        v("distribution", distribution, Lanmere::Corvane::Tools::JsonAlias("Distribution"));
        v("bypassParameters", bypassParameters, Lanmere::Corvane::Tools::JsonAlias("BypassParameters"));
    }
};

}  // namespace Game
