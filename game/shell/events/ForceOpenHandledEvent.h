#pragma once

#include "framework/events/Event.h"

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct ForceOpenHandledEvent : Lanmere::Tandrel::Event {
    bool InProgress = false;   // a forced opening is still running
};

}  // namespace Game
