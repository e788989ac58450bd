#pragma once

#include "framework/events/Event.h"

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct SetGameButtonStatusEvent : Lanmere::Tandrel::Event {
    bool IsEnabled = false;   // the game buttons take input
};

}  // namespace Game
