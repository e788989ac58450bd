#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by DailyTransitionHelper (to come); followed by MenuButtonConnector and SoundManager.
// Registered app-wide.
struct ReinitializeMenuEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
