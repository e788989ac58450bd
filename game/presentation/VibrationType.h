#pragma once

#include <cstdint>

namespace Game {

// The kinds of haptic feedback game code asks the platform's haptic provider for.
enum class VibrationType : std::int32_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    Rigid = 4,
    Soft = 5,
    Light = 6,
    Medium = 7,
    Heavy = 8,
};

}  // namespace Game
