#pragma once

#include <functional>

#include "framework/events/Event.h"

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct YinYangPopupOpenEvent : Lanmere::Tandrel::Event {
    std::function<void()> OnClose;   // called when the popup has closed
};

}  // namespace Game
