#pragma once

#include "platform/tween/Ease.h"

namespace Game {

// A camera movement preset (a configuration asset): how long the camera takes to reach its new
// place and its new size, and the easing curve of each (a curve maps the elapsed fraction to the
// eased fraction; an empty one is linear).
struct CameraMovementPreset {
    Platform::Tween::EaseFunction displacementCurve;   // eases the move
    Platform::Tween::EaseFunction zoomInCurve;         // eases the size change
    float displacementDuration = 0.0f;                 // seconds
    float zoomInDuration = 0.0f;                       // seconds
};

}  // namespace Game
