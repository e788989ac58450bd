#pragma once

#include <functional>

#include "framework/events/Event.h"

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct StreakPopupOpenedEvent : Lanmere::Tandrel::Event {
    std::function<void()> OnCloseCallback;   // called when the popup has closed
};

}  // namespace Game
