#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by HintTutorialViewController (to come); followed by BackgroundAnimationService and
// HintIdleAnimationController. Registered app-wide.
struct HintTutorialAnimStartedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
