#pragma once

#include <string>

#include "framework/events/Event.h"

namespace Game {

// An extra word spelled again after it was found. Its senders and followers: game/EVENTS.md.
struct ExtraWordFoundAgainEvent : Lanmere::Tandrel::Event {
    std::string Value;   // the extra word found once more
};

}  // namespace Game
