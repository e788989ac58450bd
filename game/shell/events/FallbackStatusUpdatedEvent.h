#pragma once

#include "framework/events/Event.h"

namespace Game {

// The background service switched to or from its fallback picture. Its senders and followers:
// game/EVENTS.md.
struct FallbackStatusUpdatedEvent : Lanmere::Tandrel::Event {
    bool IsFallback = false;   // the fallback picture is shown
};

}  // namespace Game
