#pragma once

#include <cstdint>
#include <functional>

#include "framework/events/Event.h"

namespace Game {

// Sent by DailyQuestPopupViewController; followed by KoiSelectionPopupViewController (to come).
// Registered app-wide.
struct OpenKoiSelectionPopupEvent : Lanmere::Tandrel::Event {
    std::function<void(std::int32_t)> OnCloseCallback;   // called with the chosen fish
};

}  // namespace Game
