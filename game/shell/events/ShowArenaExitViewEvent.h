#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by MenuUIController; followed by ArenaExitPopupViewController. Registered app-wide.
struct ShowArenaExitViewEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
