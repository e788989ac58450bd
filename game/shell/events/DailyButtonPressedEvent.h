#pragma once

#include "framework/events/Event.h"

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct DailyButtonPressedEvent : Lanmere::Tandrel::Event {
    bool WithTransition = false;   // plays the daily transition before the popup
};

}  // namespace Game
