#pragma once

#include "framework/events/Event.h"
#include "game/shell/events/GameScreen.h"

namespace Game {

// Sent by MenuButtonConnector; followed by BaseSettingsViewController (to come). Registered by the
// menu scene and by the game scene: separate channels, each service reaching the nearest one up its
// own context chain.
struct SettingsOpenedEvent : Lanmere::Tandrel::Event {
    GameScreen Screen{};   // the screen the settings open over
};

}  // namespace Game
