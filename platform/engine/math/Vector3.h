#pragma once

namespace Platform::Engine {

// A point or direction in 3D, in float components.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;
    bool operator==(const Vector3&) const = default;
};

}  // namespace Platform::Engine
