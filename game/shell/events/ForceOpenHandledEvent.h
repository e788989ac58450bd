#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by MenuButtonConnector; followed by BotanicButtonTutorialController,
// DailyPlayButtonTutorialController, DailyQuestButtonTutorialController,
// KintsugiButtonTutorialController, MiniGameButtonTutorialController and
// ProfileButtonTutorialController. Registered app-wide.
struct ForceOpenHandledEvent : Lanmere::Tandrel::Event {
    bool InProgress = false;   // a forced opening is still running
};

}  // namespace Game
