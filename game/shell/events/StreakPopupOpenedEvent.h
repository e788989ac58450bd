#pragma once

#include <functional>

#include "framework/events/Event.h"

namespace Game {

// Sent by BaseGameLogicController and MenuButtonConnector; followed by StreakPopupViewController.
// Registered app-wide.
struct StreakPopupOpenedEvent : Lanmere::Tandrel::Event {
    std::function<void()> OnCloseCallback;   // called when the popup has closed
};

}  // namespace Game
