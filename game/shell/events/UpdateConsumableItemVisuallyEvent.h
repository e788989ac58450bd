#pragma once

#include <cstdint>
#include <string>

#include "framework/events/Event.h"
#include "game/shell/events/ConsumableSource.h"

namespace Game {

// Moves the on-screen counters; carries the first five fields of ConsumableItemChangedEvent. Its
// senders and followers: game/EVENTS.md.
struct UpdateConsumableItemVisuallyEvent : Lanmere::Tandrel::Event {
    std::string Screen;              // screen name for analytics
    std::string Item;                // the item's key
    ConsumableSource Reason{};       // why the amount changed
    std::int32_t InitialValue = 0;   // amount before the change
    std::int32_t Final = 0;          // amount after the change
};

}  // namespace Game
