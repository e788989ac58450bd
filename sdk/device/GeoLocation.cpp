#include "sdk/device/GeoLocation.h"

namespace Lanmere::Corvane::Tools {
namespace {

struct Answer {
    LocationData location{"US", "", false};
    bool confident = false;
};

Answer& Current() {
    static Answer answer;
    return answer;
}

}  // namespace

bool GeoLocation::IsConfident() { return Current().confident; }

LocationData GeoLocation::GetLocationData() { return Current().location; }

void GeoLocation::SetAnswer(const LocationData& location, bool confident) {
    Current() = Answer{location, confident};
}

void GeoLocation::Reset() { Current() = Answer{}; }

}  // namespace Lanmere::Corvane::Tools
