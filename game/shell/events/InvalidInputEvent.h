#pragma once

#include <string>

#include "framework/events/Event.h"

namespace Game {

// An input too short to be judged. Its senders and followers: game/EVENTS.md.
struct InvalidInputEvent : Lanmere::Tandrel::Event {
    std::string Value;   // the input that is no word (too short)
};

}  // namespace Game
