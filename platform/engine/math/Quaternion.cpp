/*
 * Builds a rotation from three angles by multiplying one quaternion per axis.
 */
#include "platform/engine/math/Quaternion.h"

#include <cmath>

namespace Platform::Engine {

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    constexpr float kDegToRad = 0.017453292f;
    const float hx = xDegrees * kDegToRad * 0.5f;
    const float hy = yDegrees * kDegToRad * 0.5f;
    const float hz = zDegrees * kDegToRad * 0.5f;
    const Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
    const Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
    const Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
    // The rightmost factor turns first; quaternion products do not commute, so another order gives
    // a different rotation.
    return qy * qx * qz;
}

}  // namespace Platform::Engine
