#pragma once

#include "game/economy/AdBreakView.h"
#include "game/ui/popups/PopupFactory.h"

namespace Game {

// The ad break's view source: Spawn copies the view template under the parent, Despawn destroys
// the view's object. Registered by the game and menu scenes.
using AdBreakViewFactory = PopupFactory<AdBreakView>;

}  // namespace Game
