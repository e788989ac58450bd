#pragma once

namespace Game {

// Installation flags in the engine's preference store: the first run lasts until "first_run"
// holds 1 or more (set when the tutorial level is completed), and the first-run language choice
// counts as made once "language_select" holds more than 0. Static: used before any context exists.
class GameInfo {
public:
    static constexpr const char* FIRST_RUN_KEY = "first_run";
    static constexpr const char* LANGUAGE_SELECT_KEY = "language_select";

    GameInfo() = delete;

    static bool IsFirstRun();
    static bool LanguageSelectionShowed();
    static void SetFirstRun();
    static void SetLanguageSelectionShowed();
};

}  // namespace Game
