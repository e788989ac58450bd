#pragma once

namespace Platform::Engine {

// A colour with float channels, 0 to 1 for the visible range (values outside are kept).
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
    bool operator==(const Color&) const = default;
};

}  // namespace Platform::Engine
