#pragma once

namespace Platform::Engine {

// Four float components.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;
    bool operator==(const Vector4&) const = default;
};

}  // namespace Platform::Engine
