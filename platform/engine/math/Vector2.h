#pragma once

namespace Platform::Engine {

// A point or direction in 2D, in float components.
struct Vector2 {
    float x = 0;
    float y = 0;
    bool operator==(const Vector2&) const = default;
};

}  // namespace Platform::Engine
