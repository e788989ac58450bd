#pragma once

#include "framework/events/Event.h"

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct ExtraWordProgressUpdatedEvent : Lanmere::Tandrel::Event {
    float Progress = 0.0f;   // progress towards the extra-words reward, 0 to 1
};

}  // namespace Game
