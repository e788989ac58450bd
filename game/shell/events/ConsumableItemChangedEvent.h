#pragma once

#include <cstdint>
#include <string>

#include "framework/events/Event.h"
#include "game/shell/events/ConsumableSource.h"

namespace Game {

// An inventory amount changed. Its senders and followers: game/EVENTS.md.
struct ConsumableItemChangedEvent : Lanmere::Tandrel::Event {
    std::string Screen;              // screen name for analytics
    std::string Item;                // the item's key
    ConsumableSource Reason{};       // why the amount changed
    std::int32_t InitialValue = 0;   // amount before the change
    std::int32_t Final = 0;          // amount after the change
    std::string ReasonId;            // free-text reason
    bool DisableLogging = false;     // keeps the change out of analytics
};

}  // namespace Game
