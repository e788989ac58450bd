// Stand-in: opens the daily gift popup (comes with the daily puzzle)
#pragma once

#include "game/ui/popups/StandInPopups.h"

namespace Game {

// Stand-in of the controller of the daily gift popup, registered by the game scene; it does nothing until the
// daily puzzle brings it.
class DailyGiftPopupViewController {
public:
    // Whether the popup opens when asked (StandInPopups: not while it is a stand-in).
    bool CanOpen() const { return StandInPopups::Open(); }
};

}  // namespace Game
