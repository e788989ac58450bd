#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by KintsugiPopupViewController (to come); followed by MenuButtonConnector. Registered
// app-wide.
struct KintsugiPopupClosedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
