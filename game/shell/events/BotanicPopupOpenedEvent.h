#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by MenuButtonConnector; followed by BotanicPopupViewController (to come). Registered by the
// menu scene.
struct BotanicPopupOpenedEvent : Lanmere::Tandrel::Event {
    bool IsForcedOpen = false;   // opened by the game rather than by the player
};

}  // namespace Game
