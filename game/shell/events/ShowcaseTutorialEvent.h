#pragma once

#include <cstdint>
#include <functional>

#include "framework/events/Event.h"

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct ShowcaseTutorialEvent : Lanmere::Tandrel::Event {
    std::function<void()> OnComplete;   // called when the tutorial has ended
    std::int32_t SetIndex = 0;          // the chapter shown
    bool IsNirvana = false;             // the arena's entry rather than a chapter
};

}  // namespace Game
