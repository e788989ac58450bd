#pragma once

#include "framework/events/Event.h"

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct KintsugiPopupOpenedEvent : Lanmere::Tandrel::Event {
    bool IsForcedOpen = false;   // opened by the game rather than by the player
};

}  // namespace Game
