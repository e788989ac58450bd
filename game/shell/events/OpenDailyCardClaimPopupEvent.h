#pragma once

#include <cstdint>
#include <functional>

#include "framework/events/Event.h"

namespace Game {

// Sent by DailyPopupViewController (to come); followed by DailyCardClaimViewController (to come).
// Registered by the menu scene.
struct OpenDailyCardClaimPopupEvent : Lanmere::Tandrel::Event {
    std::function<void()> OnClaimComplete;   // called when the card is claimed
    std::int32_t ProgressIndex = 0;          // the card's place in the collection
};

}  // namespace Game
