#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by DailyTransitionHelper; followed by MenuButtonConnector and SoundManager. Registered
// app-wide.
struct ReinitializeMenuEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
