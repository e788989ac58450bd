#pragma once

#include "framework/events/Event.h"
#include "game/shell/events/ArenaTrigger.h"

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct ArenaStateChangedEvent : Lanmere::Tandrel::Event {
    ArenaTrigger Trigger{};   // whether the player enters or leaves the arena
};

}  // namespace Game
