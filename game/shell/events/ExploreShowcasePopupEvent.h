#pragma once

#include <cstdint>

#include "framework/events/Event.h"

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct ExploreShowcasePopupEvent : Lanmere::Tandrel::Event {
    std::int32_t SetIndex = 0;   // the chapter shown
    bool IsActive = false;       // the showcase opens (true) or closes (false)
    bool IsNirvana = false;      // the arena's entry rather than a chapter
};

}  // namespace Game
