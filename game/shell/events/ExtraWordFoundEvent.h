#pragma once

#include <string>

#include "framework/events/Event.h"

namespace Game {

// An accepted extra word found for the first time in the level. Sent by DailyWordController,
// GameWordController and TutorialLevelWordController (to come); followed by
// BaseInGameSaveDataController, ExtraWordTutorialController (to come), ExtraWordsController,
// PreviewController, TutorialButtonConnector and UserActionLogger. Registered app-wide.
struct ExtraWordFoundEvent : Lanmere::Tandrel::Event {
    std::string Value;   // the extra word found
};

}  // namespace Game
