/*
 * Advances a damped spring by one time step and writes the new velocity back for the next call.
 */
#include "platform/engine/math/Mathf.h"

#include <algorithm>

namespace Platform::Engine::Mathf {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Keeps the division below finite when the time is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) by a polynomial's reciprocal, so decay stays between 0 and 1 for
    // non-negative steps.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float goal = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = goal + (change + temp) * decay;
    // No overshoot: arriving past the target stops at it.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = deltaTime > 0 ? (output - target) / deltaTime : 0;
    }
    return output;
}

}  // namespace Platform::Engine::Mathf
