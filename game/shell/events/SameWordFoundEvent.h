#pragma once

#include "framework/events/Event.h"

namespace Game {

struct Word;

// A board word spelled again after it was found. Its senders and followers: game/EVENTS.md.
struct SameWordFoundEvent : Lanmere::Tandrel::Event {
    ::Game::Word* Word = nullptr;   // the board word found before; owned by the level
};

}  // namespace Game
