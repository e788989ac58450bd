#pragma once

namespace Platform::Engine {

// An axis-aligned rectangle: its corner with the smallest coordinates and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    bool operator==(const Rect&) const = default;
};

}  // namespace Platform::Engine
