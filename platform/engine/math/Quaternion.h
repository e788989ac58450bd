#pragma once

namespace Platform::Engine {

// A rotation as a unit quaternion (x, y, z the vector part, w the scalar part).
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    // The rotation by Euler angles in degrees, applied about z first, then x, then y.
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);

    // The rotation `b` followed by `a` (a * b).
    friend Quaternion operator*(const Quaternion& a, const Quaternion& b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    bool operator==(const Quaternion&) const = default;
};

}  // namespace Platform::Engine
