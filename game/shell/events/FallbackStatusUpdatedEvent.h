#pragma once

#include "framework/events/Event.h"

namespace Game {

// The background service switched to or from its fallback picture. Sent by BackgroundService;
// followed by BackgroundAnimationService, Loader (after all others) and SetService. Registered
// app-wide.
struct FallbackStatusUpdatedEvent : Lanmere::Tandrel::Event {
    bool IsFallback = false;   // the fallback picture is shown
};

}  // namespace Game
