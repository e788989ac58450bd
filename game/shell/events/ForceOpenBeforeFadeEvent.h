#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by MenuUIController; followed by MenuButtonConnector. Registered app-wide.
struct ForceOpenBeforeFadeEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
