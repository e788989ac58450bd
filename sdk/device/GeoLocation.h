#pragma once

#include <cstddef>
#include <optional>

#include "sdk/core/listeners/ListenerControlExtensions.h"
#include "sdk/device/LocationData.h"

namespace Lanmere::Corvane::Tools {

// The player's country from an IP-geolocation look-up. Until the look-up service exists in this
// build the look-up is a stand-in: it finds what SetLookupAnswer gave it, after that answer's delay
// of real time, or nothing at all (the default), and then the location is never confident and the
// country is "US", as before any answer. Tests may also set the answer of a look-up made earlier
// (SetAnswer). Main thread.
class GeoLocation {
public:
    GeoLocation() = delete;

    // The last look-up is less than 30 days old.
    static bool IsConfident();
    // The last look-up is less than 7 days old.
    static bool IsFresh();
    static LocationData GetLocationData();
    // A look-up is running.
    static bool IsRequesting();

    // Calls back at once with the location when it is fresh; otherwise starts a look-up (or joins
    // the one running) and calls back when it ends or, at the latest, after `timeoutSeconds` of real
    // time, with the best location then known. Each callback runs once, through SafeInvoke.
    static void RequestCountryCodeAsync(Listener<void(LocationData)> callback, int timeoutSeconds);

    // The stand-in look-up's answer: the location it finds and the real seconds it takes; none finds
    // nothing, at once. A found location is fresh and confident.
    static void SetLookupAnswer(std::optional<LocationData> location, float seconds = 0.5f);
    // Look-ups started since the last Reset (tests).
    static std::size_t LookupCount();

    // Tests: answer as if a look-up had given `location` (confident or not, fresh or not); Reset
    // forgets it, the stand-in's answer and any running look-up.
    static void SetAnswer(const LocationData& location, bool confident, bool fresh = false);
    static void Reset();
};

}  // namespace Lanmere::Corvane::Tools
