#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by MenuButtonConnector; followed by KintsugiPopupViewController (to come). Registered by the
// menu scene.
struct KintsugiPopupOpenedEvent : Lanmere::Tandrel::Event {
    bool IsForcedOpen = false;   // opened by the game rather than by the player
};

}  // namespace Game
