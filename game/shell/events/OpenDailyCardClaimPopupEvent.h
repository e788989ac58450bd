#pragma once

#include <cstdint>
#include <functional>

#include "framework/events/Event.h"

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct OpenDailyCardClaimPopupEvent : Lanmere::Tandrel::Event {
    std::function<void()> OnClaimComplete;   // called when the card is claimed
    std::int32_t ProgressIndex = 0;          // the card's place in the collection
};

}  // namespace Game
