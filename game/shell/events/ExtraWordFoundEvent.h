#pragma once

#include <string>

#include "framework/events/Event.h"

namespace Game {

// An accepted extra word found for the first time in the level. Its senders and followers:
// game/EVENTS.md.
struct ExtraWordFoundEvent : Lanmere::Tandrel::Event {
    std::string Value;   // the extra word found
};

}  // namespace Game
