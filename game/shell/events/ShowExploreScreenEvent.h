#pragma once

#include "framework/events/Event.h"

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct ShowExploreScreenEvent : Lanmere::Tandrel::Event {
    bool isOpening = false;   // the explore screen opens (true) or closes (false)
};

}  // namespace Game
