/*
 * Maps each performance class to its fixed name.
 */
#include "sdk/device/DeviceClass.h"

namespace Lanmere::Corvane::Tools {

std::string_view DeviceClassName(DeviceClass deviceClass) {
    switch (deviceClass) {
        case DeviceClass::Unknown: return "Unknown";
        case DeviceClass::Tier1: return "Tier1";
        case DeviceClass::Tier2: return "Tier2";
        case DeviceClass::Tier3: return "Tier3";
    }
    // Reached only by a number cast to the enum that matches no enumerator, such as 7.
    return "Unknown";
}

}  // namespace Lanmere::Corvane::Tools
