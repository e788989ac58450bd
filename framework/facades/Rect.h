#pragma once

namespace Lanmere::Tandrel::Corvane {

// A rectangle on the screen in pixels (the device's safe area).
struct Rect {
    float x = 0;       // left edge
    float y = 0;       // bottom edge
    float width = 0;   // extent to the right
    float height = 0;  // extent upwards

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Lanmere::Tandrel::Corvane
