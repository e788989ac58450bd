#pragma once

#include "framework/events/Event.h"

namespace Game {

struct Word;

// A board word was found. Its senders and followers: game/EVENTS.md.
struct WordFoundEvent : Lanmere::Tandrel::Event {
    ::Game::Word* Word = nullptr;   // the board word just found; owned by the level
    bool FromLinkedWord = false;    // completed by crossing words and hints rather than spelled
};

}  // namespace Game
