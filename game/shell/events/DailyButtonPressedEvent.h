#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by DailyTransitionHelper and MenuUIController; followed by DailyPopupViewController.
// Registered app-wide.
struct DailyButtonPressedEvent : Lanmere::Tandrel::Event {
    bool WithTransition = false;   // plays the daily transition before the popup
};

}  // namespace Game
