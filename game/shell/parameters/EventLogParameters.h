#pragma once

#include <cstdint>
#include <vector>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// What the user-action log records: whether it runs, the most actions of one report, which kinds of
// action it notes and the word lengths it tells apart. Read from "user_action_logger".
struct EventLogParameters {
    bool isActive = false;
    std::int32_t maxUserActionCount = 0;
    bool logInvalidInput = false;
    bool logExtraWord = false;
    bool logHint = false;
    bool logExtraWordsPopup = false;
    bool logSettingsPopup = false;
    std::vector<std::int32_t> inputLengths;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("isActive", isActive, Lanmere::Corvane::Tools::JsonAlias("IsActive"));
        v("maxUserActionCount", maxUserActionCount, Lanmere::Corvane::Tools::JsonAlias("MaxUserActionCount"));
        v("logInvalidInput", logInvalidInput, Lanmere::Corvane::Tools::JsonAlias("LogInvalidInput"));
        v("logExtraWord", logExtraWord, Lanmere::Corvane::Tools::JsonAlias("LogExtraWord"));
        v("logHint", logHint, Lanmere::Corvane::Tools::JsonAlias("LogHint"));
        v("logExtraWordsPopup", logExtraWordsPopup, Lanmere::Corvane::Tools::JsonAlias("LogExtraWordsPopup"));
        v("logSettingsPopup", logSettingsPopup, Lanmere::Corvane::Tools::JsonAlias("LogSettingsPopup"));
        v("inputLengths", inputLengths, Lanmere::Corvane::Tools::JsonAlias("InputLengths"));
    }
};

}  // namespace Game
