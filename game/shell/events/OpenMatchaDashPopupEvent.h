#pragma once

#include <functional>

#include "framework/events/Event.h"

namespace Game {

// Sent by MenuButtonConnector; followed by MatchaDashPopupViewController (to come). Registered by
// the menu scene.
struct OpenMatchaDashPopupEvent : Lanmere::Tandrel::Event {
    std::function<void()> OnCloseCallback;   // called when the popup has closed
};

}  // namespace Game
