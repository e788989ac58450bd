#pragma once

#include <string>

#include "framework/events/Event.h"

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct TextToastMessageEvent : Lanmere::Tandrel::Event {
    std::string Message;   // the toast's text
};

}  // namespace Game
