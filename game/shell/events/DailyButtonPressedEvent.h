#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by DailyTransitionHelper (to come) and MenuUIController; followed by
// DailyPopupViewController (to come). Registered app-wide.
struct DailyButtonPressedEvent : Lanmere::Tandrel::Event {
    bool WithTransition = false;   // plays the daily transition before the popup
};

}  // namespace Game
