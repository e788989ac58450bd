#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by StreakPopupViewController; followed by MenuButtonConnector. Registered by the menu scene
// and by the game scene: separate channels, each service reaching the nearest one up its own
// context chain.
struct StreakUpdatedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
