#pragma once

#include <cstdint>

namespace Platform::Engine {

// The orientations of the device's screen, with the engine's numbers.
enum class ScreenOrientation : std::int32_t {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

}  // namespace Platform::Engine
