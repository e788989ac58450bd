#pragma once

#include "sdk/device/LocationData.h"

namespace Lanmere::Corvane::Tools {

// The player's country from an IP-geolocation look-up. Until the look-up service exists in this
// build no answer ever arrives: the location is never confident and the country is "US", as before
// any answer. Tests may give it an answer. Main thread.
class GeoLocation {
public:
    GeoLocation() = delete;

    // The last look-up is less than 30 days old.
    static bool IsConfident();
    // The last look-up is less than 7 days old.
    static bool IsFresh();
    static LocationData GetLocationData();

    // Tests: answer as if a look-up had given `location` (confident or not, fresh or not); Reset
    // forgets it.
    static void SetAnswer(const LocationData& location, bool confident, bool fresh = false);
    static void Reset();
};

}  // namespace Lanmere::Corvane::Tools
