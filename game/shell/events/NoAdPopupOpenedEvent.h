#pragma once

#include <functional>

#include "framework/events/Event.h"

namespace Game {

// Sent by AdBreakViewController, BaseGameLogicController, MenuButtonConnector and
// NoAdV2PopupViewController; followed by NoAdPopupViewController and NoAdV2PopupViewController.
// Registered app-wide and by the game scene: separate channels, each service reaching the nearest
// one up its own context chain.
struct NoAdPopupOpenedEvent : Lanmere::Tandrel::Event {
    std::function<void()> OnCloseCallback;      // called when closed unbought, or not shown
    std::function<void()> OnPurchaseCallback;   // called when ad removal was bought
};

}  // namespace Game
