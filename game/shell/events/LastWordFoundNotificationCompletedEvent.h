#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by BaseGameLogicController; followed by BaseGameLogicController. Registered app-wide.
struct LastWordFoundNotificationCompletedEvent : Lanmere::Tandrel::Event {
    bool admin = false;   // the level was passed from the admin panel
};

}  // namespace Game
