#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The dash event's stored record under "matchaDashRuntimeData" (domain "Default"): the day's
// progress, what the player was shown of it and the target; the event's day and the popup's
// visits as round-trip ("o") text, empty for none; the day's claim; the counters of the adaptive
// target and whether the popup was ever opened.
struct MatchaDashRuntimeData {
    std::int32_t CurrentProgress = 0;
    std::int32_t PreviousProgress = 0;
    std::int32_t TargetProgress = 0;
    std::string LastEventDate;
    std::string LastPopupOpenDate;
    std::string LastCompletionPopupOpenDate;
    bool IsCompletionRewardClaimed = false;
    std::int32_t ConsecutiveCompletedEvents = 0;
    std::int32_t ConsecutiveFailedEvents = 0;
    std::int32_t TotalCompletedEvents = 0;
    std::int32_t CurrentProgressIncrement = 0;
    bool HasEverForceOpened = false;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("CurrentProgress", CurrentProgress);
        v("PreviousProgress", PreviousProgress);
        v("TargetProgress", TargetProgress);
        v("LastEventDate", LastEventDate);
        v("LastPopupOpenDate", LastPopupOpenDate);
        v("LastCompletionPopupOpenDate", LastCompletionPopupOpenDate);
        v("IsCompletionRewardClaimed", IsCompletionRewardClaimed);
        v("ConsecutiveCompletedEvents", ConsecutiveCompletedEvents);
        v("ConsecutiveFailedEvents", ConsecutiveFailedEvents);
        v("TotalCompletedEvents", TotalCompletedEvents);
        v("CurrentProgressIncrement", CurrentProgressIncrement);
        v("HasEverForceOpened", HasEverForceOpened);
    }
};

}  // namespace Game
