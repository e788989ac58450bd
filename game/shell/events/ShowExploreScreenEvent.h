#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by ExplorePopupViewController and MenuButtonConnector; followed by
// BackgroundAnimationService and ExplorePopupViewController. Registered app-wide.
struct ShowExploreScreenEvent : Lanmere::Tandrel::Event {
    bool isOpening = false;   // the explore screen opens (true) or closes (false)
};

}  // namespace Game
