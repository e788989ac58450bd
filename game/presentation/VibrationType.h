#pragma once

#include <cstdint>

namespace Game {

// The preset haptics of the platform's haptic provider.
enum class VibrationType : std::int32_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    Light = 4,
    Medium = 5,
    Heavy = 6,
    Rigid = 7,
    Soft = 8,
};

}  // namespace Game
