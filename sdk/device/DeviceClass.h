#pragma once

#include <string_view>

namespace Lanmere::Corvane::Tools {

// The device's performance class, Tier1 the strongest.
enum class DeviceClass {
    Unknown = 0,
    Tier1 = 1,
    Tier2 = 2,
    Tier3 = 3,
};

// The enumerator's name ("Tier2"); "Unknown" for a number that names no class.
std::string_view DeviceClassName(DeviceClass deviceClass);

}  // namespace Lanmere::Corvane::Tools
