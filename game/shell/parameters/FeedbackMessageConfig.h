#pragma once

#include <cstdint>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The praise ribbon after a found word: on or off, the shortest word that earns one, seconds on
// screen, whether every word earns one, and the golden variant with its first level. Read from
// "feedback_message_config".
struct FeedbackMessageConfig {
    bool isEnabled = false;
    std::int32_t minWordLength = 0;
    float duration = 0.0f;
    bool isAllWords = false;
    bool isGoldenEnabled = false;
    std::int32_t goldenMinLevel = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("isEnabled", isEnabled, Lanmere::Corvane::Tools::JsonAlias("IsEnabled"));
        v("minWordLength", minWordLength, Lanmere::Corvane::Tools::JsonAlias("MinWordLength"));
        v("duration", duration, Lanmere::Corvane::Tools::JsonAlias("Duration"));
        v("isAllWords", isAllWords, Lanmere::Corvane::Tools::JsonAlias("AllWords"));
        v("isGoldenEnabled", isGoldenEnabled, Lanmere::Corvane::Tools::JsonAlias("IsGoldenEnabled"));
        v("goldenMinLevel", goldenMinLevel, Lanmere::Corvane::Tools::JsonAlias("GoldenMinLevel"));
    }
};

}  // namespace Game
