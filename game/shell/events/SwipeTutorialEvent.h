#pragma once

#include <string>

#include "framework/events/Event.h"

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct SwipeTutorialEvent : Lanmere::Tandrel::Event {
    std::string FirstWord;    // the first word to swipe
    std::string SecondWord;   // the second word to swipe
};

}  // namespace Game
