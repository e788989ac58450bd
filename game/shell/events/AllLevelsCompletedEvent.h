#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by SetService; followed by AnalyticsEventDispatcher. Registered app-wide.
struct AllLevelsCompletedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
