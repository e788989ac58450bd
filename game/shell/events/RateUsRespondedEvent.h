#pragma once

#include <string>

#include "framework/events/Event.h"

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct RateUsRespondedEvent : Lanmere::Tandrel::Event {
    std::string value;   // the player's answer
    std::string state;   // the step of the prompt answered
};

}  // namespace Game
