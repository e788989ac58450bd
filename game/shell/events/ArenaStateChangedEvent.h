#pragma once

#include "framework/events/Event.h"
#include "game/shell/events/ArenaTrigger.h"

namespace Game {

// Sent by ArenaEntrancePopupViewController, CloudSaveHelper and SetService; followed by
// ArenaService. Registered app-wide.
struct ArenaStateChangedEvent : Lanmere::Tandrel::Event {
    ArenaTrigger Trigger{};   // whether the player enters or leaves the arena
};

}  // namespace Game
