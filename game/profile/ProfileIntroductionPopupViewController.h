// Stand-in: opens the profile's introduction popup (comes with the profile)
#pragma once

#include "game/ui/popups/StandInPopups.h"

namespace Game {

// Stand-in of the controller of the profile's introduction popup (it will follow
// ProfileIntroductionPopupOpenedEvent), registered by the menu; it opens nothing until the profile
// brings it.
class ProfileIntroductionPopupViewController {
public:
    // Whether the popup opens when asked (StandInPopups: not while it is a stand-in).
    bool CanOpen() const { return StandInPopups::Open(); }
};

}  // namespace Game
