#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by ProfileIntroductionPopupViewController; followed by ProfilePopupViewController.
// Registered app-wide.
struct OpenProfilePopupEvent : Lanmere::Tandrel::Event {
    bool IsFromIntro = false;   // opened from the profile introduction
};

}  // namespace Game
