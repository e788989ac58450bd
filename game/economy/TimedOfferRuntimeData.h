#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The timed offer's progress on this install, stored as JSON under "TimedOfferRuntimeData" and
// rewritten after every change. Dates are the game clock's round-trip texts; empty when not yet set.
struct TimedOfferRuntimeData {
    bool HasForcedShown = false;            // the offer was forced open once
    std::string ForcedShownDate;            // when it was first forced open
    bool HasClickedButton = false;          // the menu button was tapped once (its badge goes away)
    bool HasPurchased = false;              // the offer was bought
    std::int32_t LevelsCompletedToday = 0;  // levels above the offer's first level completed that day
    std::string LastLevelCompletedDate;     // the day of the last completion (or of the last reset)
    std::string FirstLevelCompletedDate;    // set at completions while the player is a new user

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("HasForcedShown", HasForcedShown);
        v("ForcedShownDate", ForcedShownDate);
        v("HasClickedButton", HasClickedButton);
        v("HasPurchased", HasPurchased);
        v("LevelsCompletedToday", LevelsCompletedToday);
        v("LastLevelCompletedDate", LastLevelCompletedDate);
        v("FirstLevelCompletedDate", FirstLevelCompletedDate);
    }
};

}  // namespace Game
