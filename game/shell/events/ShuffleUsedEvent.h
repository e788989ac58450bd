#pragma once

#include <string>

#include "framework/events/Event.h"

namespace Game {

// The wheel letters were shuffled. Its senders and followers: game/EVENTS.md.
struct ShuffleUsedEvent : Lanmere::Tandrel::Event {
    std::string LetterOrder;   // the wheel letters in their new order
};

}  // namespace Game
