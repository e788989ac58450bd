#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by MenuButtonConnector; followed by ProfileIntroductionPopupViewController (to come).
// Registered app-wide.
struct ProfileIntroductionPopupOpenedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
