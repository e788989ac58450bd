#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by ProfileIntroductionPopupViewController (to come); followed by ProfilePopupViewController
// (to come). Registered app-wide.
struct OpenProfilePopupEvent : Lanmere::Tandrel::Event {
    bool IsFromIntro = false;   // opened from the profile introduction
};

}  // namespace Game
