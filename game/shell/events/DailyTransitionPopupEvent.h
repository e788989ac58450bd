#pragma once

#include <functional>

#include "framework/events/Event.h"

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct DailyTransitionPopupEvent : Lanmere::Tandrel::Event {
    std::function<void()> OnStartCallback;      // called when the transition starts
    std::function<void()> OnMidCallback;        // called half-way, while the screen is covered
    std::function<void()> OnCompleteCallback;   // called when the transition has ended
};

}  // namespace Game
