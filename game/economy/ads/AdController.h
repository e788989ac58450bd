// Stand-in: decides when an interstitial may show (remote switches, pacing) and runs ad breaks (comes with the economy)
#pragma once

#include "framework/context/ContextExtensions.h"
#include "game/shell/events/AdBreakEvent.h"

namespace Game {

// Stand-in of the game's ad controller, as far as the level logic uses it: whether an interstitial
// may show (a plain settable answer here; the remote switches, pacing, day gate and first-level
// rule come with the ad layer), the level's start time for the time interval (counted), and the ad
// break, which raises AdBreakEvent on the bus of the controller's context for the ad-break popup.
// App-wide, created with no arguments.
class AdController {
public:
    bool CanShow() {
        ++canShowQuestions;
        return canShow;
    }
    void LevelStart() { ++levelStarts; }
    void AdBreak(const AdBreakEvent& event) {
        ++adBreaks;
        SendEvent(this, event);
    }

    bool canShow = false;      // what CanShow answers
    int canShowQuestions = 0;  // CanShow calls so far
    int levelStarts = 0;       // LevelStart calls so far
    int adBreaks = 0;          // AdBreak calls so far
};

}  // namespace Game
