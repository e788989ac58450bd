#pragma once

#include "game/ui/popups/PopupFactory.h"

namespace Game {

class AdBreakView;

// The ad break's view source: Spawn copies the view template under the parent, Despawn destroys
// the view's object. Registered by the game and menu scenes, where the view's header is included.
using AdBreakViewFactory = PopupFactory<AdBreakView>;

}  // namespace Game
