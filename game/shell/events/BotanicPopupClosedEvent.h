#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by BotanicPopupViewController (to come); followed by MenuButtonConnector. Registered
// app-wide.
struct BotanicPopupClosedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
