#pragma once

#include "game/economy/TimedOfferPopupView.h"
#include "game/ui/popups/PopupFactory.h"

namespace Game {

// The timed-offer popup's view source: Spawn copies the view template under the parent, Despawn
// destroys the view's object. Registered by the game scene.
using TimedOfferViewFactory = PopupFactory<TimedOfferPopupView>;

}  // namespace Game
