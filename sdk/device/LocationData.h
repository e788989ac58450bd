#pragma once

#include <string>

namespace Lanmere::Corvane::Tools {

// Where the player is, as the IP-geolocation service saw it.
struct LocationData {
    std::string CountryCode;  // two-letter code as the service gives it ("US")
    std::string Region;       // region code; may be empty
    bool IsIPBased = false;   // the value came from the service, now or earlier

    friend bool operator==(const LocationData&, const LocationData&) = default;
};

}  // namespace Lanmere::Corvane::Tools
