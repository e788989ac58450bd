// Stand-in: opens the mini-game's popup with its board and stages (comes with the mini-game)
#pragma once

#include "game/ui/popups/StandInPopups.h"

namespace Game {

// Stand-in of the controller of the mini-game's popup (it will follow OpenMiniGamePopupEvent),
// registered by the menu; it opens nothing until the mini-game brings it.
class MiniGamePopupViewController {
public:
    // Whether the popup opens when asked (StandInPopups: not while it is a stand-in).
    bool CanOpen() const { return StandInPopups::Open(); }
};

}  // namespace Game
