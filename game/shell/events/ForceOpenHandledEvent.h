#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by MenuButtonConnector; followed by BotanicButtonTutorialController (to come),
// DailyPlayButtonTutorialController (to come), DailyQuestButtonTutorialController (to come),
// KintsugiButtonTutorialController (to come), MiniGameButtonTutorialController (to come) and
// ProfileButtonTutorialController (to come). Registered app-wide.
struct ForceOpenHandledEvent : Lanmere::Tandrel::Event {
    bool InProgress = false;   // a forced opening is still running
};

}  // namespace Game
