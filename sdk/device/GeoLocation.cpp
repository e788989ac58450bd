#include "sdk/device/GeoLocation.h"

namespace Lanmere::Corvane::Tools {
namespace {

struct Answer {
    LocationData location{"US", "", false};
    bool confident = false;
    bool fresh = false;
};

Answer& Current() {
    static Answer answer;
    return answer;
}

}  // namespace

bool GeoLocation::IsConfident() { return Current().confident; }

bool GeoLocation::IsFresh() { return Current().fresh; }

LocationData GeoLocation::GetLocationData() { return Current().location; }

void GeoLocation::SetAnswer(const LocationData& location, bool confident, bool fresh) {
    Current() = Answer{location, confident, fresh};
}

void GeoLocation::Reset() { Current() = Answer{}; }

}  // namespace Lanmere::Corvane::Tools
