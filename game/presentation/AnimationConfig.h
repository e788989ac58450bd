#pragma once

#include "game/presentation/CameraMovementPreset.h"

namespace Game {

// The animation catalogue (a configuration asset held by the project context's template), as far
// as the camera needs it: its named camera movement presets. The presentation's appear presets join
// it when the presentation is built.
struct AnimationConfig {
    CameraMovementPreset instantCameraMovementPreset;
    CameraMovementPreset cameraOwlFocusOutPreset;
    CameraMovementPreset cameraOwlFocusInPreset;
    CameraMovementPreset cameraClaimAscendPreset;
    CameraMovementPreset cameraClaimDescendPreset;
    CameraMovementPreset defaultCameraMovementPreset;
};

}  // namespace Game
