// Stand-in: opens the daily puzzle popup and answers the back key while it is open (comes with the daily puzzle)
#pragma once

#include "game/ui/popups/StandInPopups.h"

namespace Game {

// Stand-in of the daily puzzle popup's controller, as far as the menu's exit confirmation asks it:
// whether the popup is open, and the back key while it is: the popup closes unless its collection
// view is open or a claim is running. The popup itself comes with the daily puzzle; here `isOpen`,
// `collectionOpen` and `claimRunning` are set by whoever opens it (tests for now).
class DailyPopupViewController {
public:
    // Whether the popup opens when asked (StandInPopups: not while it is a stand-in).
    bool CanOpen() const { return StandInPopups::Open(); }
    bool IsOpen() const { return isOpen; }
    void OnAndroidBackButton() {
        ++backPresses;
        if (!collectionOpen && !claimRunning) isOpen = false;
    }

    bool isOpen = false;
    bool collectionOpen = false;
    bool claimRunning = false;
    int backPresses = 0;   // OnAndroidBackButton calls
};

}  // namespace Game
