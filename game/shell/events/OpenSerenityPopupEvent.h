#pragma once

#include <cstdint>
#include <functional>

#include "framework/events/Event.h"

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct OpenSerenityPopupEvent : Lanmere::Tandrel::Event {
    std::function<void()> OnCloseCallback;   // called when the view has closed
    std::int32_t SetIndex = 0;               // the chapter whose view opens
    bool IsNirvana = false;                  // the arena's entry rather than a chapter
};

}  // namespace Game
