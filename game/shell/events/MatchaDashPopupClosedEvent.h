#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by MatchaDashPopupViewController (to come); followed by MenuButtonConnector. Registered
// app-wide.
struct MatchaDashPopupClosedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
