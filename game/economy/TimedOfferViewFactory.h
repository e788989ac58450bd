#pragma once

#include "game/ui/popups/PopupFactory.h"

namespace Game {

class TimedOfferPopupView;

// The timed-offer popup's view source: Spawn copies the view template under the parent, Despawn
// destroys the view's object. Registered by the game scene, where the view's header is included.
using TimedOfferViewFactory = PopupFactory<TimedOfferPopupView>;

}  // namespace Game
