#pragma once

#include "game/presentation/AnimationPreset.h"
#include "game/presentation/CameraMovementPreset.h"

namespace Game {

// The animation catalogue (a configuration asset held by the project context's template), as far
// as the camera and the popups need it: its named camera movement presets and the popups' opening,
// closing and emphasised appear presets (our own timings). The presentation's other presets join it
// when the presentation is built.
struct AnimationConfig {
    CameraMovementPreset instantCameraMovementPreset;
    CameraMovementPreset cameraOwlFocusOutPreset;
    CameraMovementPreset cameraOwlFocusInPreset;
    CameraMovementPreset cameraClaimAscendPreset;
    CameraMovementPreset cameraClaimDescendPreset;
    CameraMovementPreset defaultCameraMovementPreset;
    AnimationPreset popupInAnimation{Platform::Tween::Ease::OutQuad, 0.35f};
    AnimationPreset popupOutAnimation{Platform::Tween::Ease::InQuad, 0.25f};
    AnimationPreset emphasizedAppearAnimation{Platform::Tween::Ease::OutBack, 0.5f};
};

}  // namespace Game
