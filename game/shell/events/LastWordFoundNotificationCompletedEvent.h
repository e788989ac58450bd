#pragma once

#include "framework/events/Event.h"

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct LastWordFoundNotificationCompletedEvent : Lanmere::Tandrel::Event {
    bool admin = false;   // the level was passed from the admin panel
};

}  // namespace Game
