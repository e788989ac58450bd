#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by ExplorePopupViewController (to come) and MenuButtonConnector; followed by
// BackgroundAnimationService and ExplorePopupViewController (to come). Registered app-wide.
struct ShowExploreScreenEvent : Lanmere::Tandrel::Event {
    bool isOpening = false;   // the explore screen opens (true) or closes (false)
};

}  // namespace Game
