#pragma once

#include <functional>

#include "framework/events/Event.h"

namespace Game {

// No service sends it; followed by DailyQuestPopupViewController and YinYangPopupViewController
// (to come). Registered by the menu scene and by the game scene: separate channels, each service
// reaching the nearest one up its own context chain.
struct YinYangPopupOpenEvent : Lanmere::Tandrel::Event {
    std::function<void()> OnClose;   // called when the popup has closed
};

}  // namespace Game
