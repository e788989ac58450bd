#pragma once

namespace Platform::Engine::Mathf {

// One step of a critically damped spring from `current` towards `target`: it arrives in about
// `smoothTime` seconds without overshooting, moving no faster than `maxSpeed`. `velocity` is kept
// by the caller between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 3.402823466e+38f);

}  // namespace Platform::Engine::Mathf
