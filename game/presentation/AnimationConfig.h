#pragma once

#include "game/presentation/AnimationPreset.h"
#include "game/presentation/CameraMovementPreset.h"

namespace Game {

// The animation catalogue (a configuration asset held by the project context's template), as far
// as the camera, the popups and the level screen's buttons need it: its named camera movement
// presets, the popups' opening, closing and emphasised appear presets, the progress toast's slide and the buttons' fades (our
// own timings). The presentation's other presets join it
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
    // The progress toast's slide in (its ease; the slide's length follows the toast's height).
    AnimationPreset toastMessageInAnimationPreset{Platform::Tween::Ease::OutQuart, 0.4f};
    // The level screen's buttons fading in and out.
    AnimationPreset gameplayButtonsFadeInAnimation{Platform::Tween::Ease::OutQuad, 0.3f};
    AnimationPreset gameplayButtonsFadeOutAnimation{Platform::Tween::Ease::InQuad, 0.2f};
};

}  // namespace Game
