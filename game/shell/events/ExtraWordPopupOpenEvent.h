#pragma once

#include <string>
#include <vector>

#include "framework/events/Event.h"

namespace Game {

// Sent by GameplayButtonConnectorNarrow and TutorialButtonConnector; followed
// by ExtraWordPopupViewController, ExtraWordTutorialController (to come) and UserActionLogger.
// Registered by the game scene and by the tutorial-level scene: separate channels, each service
// reaching the nearest one up its own context chain.
struct ExtraWordPopupOpenEvent : Lanmere::Tandrel::Event {
    std::vector<std::string> ExtraWords;   // the extra words found in the level
};

}  // namespace Game
