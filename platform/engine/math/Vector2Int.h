#pragma once

namespace Platform::Engine {

// A point in 2D, in integer components.
struct Vector2Int {
    int x = 0;
    int y = 0;
    bool operator==(const Vector2Int&) const = default;
};

}  // namespace Platform::Engine
