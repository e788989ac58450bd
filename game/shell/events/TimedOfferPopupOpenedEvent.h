#pragma once

#include <functional>

#include "framework/events/Event.h"

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct TimedOfferPopupOpenedEvent : Lanmere::Tandrel::Event {
    bool IsFromGame = false;                 // opened from the game scene
    std::function<void()> OnCloseCallback;   // called when the popup has closed
};

}  // namespace Game
