#pragma once

namespace Platform::Engine {

// A point in 3D, in integer components.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;
    bool operator==(const Vector3Int&) const = default;
};

}  // namespace Platform::Engine
