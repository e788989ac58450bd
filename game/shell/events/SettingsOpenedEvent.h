#pragma once

#include "framework/events/Event.h"
#include "game/shell/events/GameScreen.h"

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct SettingsOpenedEvent : Lanmere::Tandrel::Event {
    GameScreen Screen{};   // the screen the settings open over
};

}  // namespace Game
