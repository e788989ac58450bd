#pragma once

#include <functional>

#include "framework/events/Event.h"

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct NoAdPopupOpenedEvent : Lanmere::Tandrel::Event {
    std::function<void()> OnCloseCallback;      // called when closed unbought, or not shown
    std::function<void()> OnPurchaseCallback;   // called when ad removal was bought
};

}  // namespace Game
