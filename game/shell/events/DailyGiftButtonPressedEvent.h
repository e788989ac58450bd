#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by MenuButtonConnector; followed by DailyGiftPopupViewController. Registered by the menu
// scene, by the game scene and by the tutorial-level scene: separate channels, each service
// reaching the nearest one up its own context chain.
struct DailyGiftButtonPressedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
