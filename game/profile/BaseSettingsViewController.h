// Stand-in: opens the settings screen over the menu or the level (comes with the settings)
#pragma once

#include "game/ui/popups/StandInPopups.h"

namespace Game {

// Stand-in of the controller of the settings screen (it will follow SettingsOpenedEvent), registered
// by the menu; it opens nothing until the settings bring it.
class BaseSettingsViewController {
public:
    // Whether the screen opens when asked (StandInPopups: not while it is a stand-in).
    bool CanOpen() const { return StandInPopups::Open(); }
};

}  // namespace Game
