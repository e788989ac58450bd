#pragma once

#include <string>

#include "framework/events/Event.h"

namespace Game {

// Sent by RateUsPopupViewController; followed by AnalyticsEventDispatcher. Registered app-wide.
struct RateUsRespondedEvent : Lanmere::Tandrel::Event {
    std::string value;   // the player's answer
    std::string state;   // the step of the prompt answered
};

}  // namespace Game
