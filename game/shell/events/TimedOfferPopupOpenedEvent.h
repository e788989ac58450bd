#pragma once

#include <functional>

#include "framework/events/Event.h"

namespace Game {

// Sent by MenuButtonConnector and TimedOfferService; followed by TimedOfferPopupViewController.
// Registered app-wide.
struct TimedOfferPopupOpenedEvent : Lanmere::Tandrel::Event {
    bool IsFromGame = false;                 // opened from the game scene
    std::function<void()> OnCloseCallback;   // called when the popup has closed
};

}  // namespace Game
