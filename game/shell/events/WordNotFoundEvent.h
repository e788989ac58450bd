#pragma once

#include <string>

#include "framework/events/Event.h"

namespace Game {

// An input of three letters or more that is neither a board word nor an accepted extra word. Its
// senders and followers: game/EVENTS.md.
struct WordNotFoundEvent : Lanmere::Tandrel::Event {
    std::string Value;                 // the rejected input
    bool NoThreeLetterExtra = false;   // a three-letter extra word the level does not accept
};

}  // namespace Game
