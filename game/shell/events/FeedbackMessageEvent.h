#pragma once

#include <cstdint>

#include "framework/events/Event.h"

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct FeedbackMessageEvent : Lanmere::Tandrel::Event {
    std::int32_t wordLength = 0;   // letters of the word found
    bool isSeedWord = false;       // the word is the level's seed word
    bool isLastWord = false;       // the word ends the level
};

}  // namespace Game
