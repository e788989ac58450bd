#pragma once

#include "platform/tween/Ease.h"

namespace Game {

// A shared animation preset (a configuration asset): how long an animation takes and its ease.
struct AnimationPreset {
    Platform::Tween::Ease ease = Platform::Tween::Ease::OutQuad;
    float duration = 0.0f;   // seconds
};

}  // namespace Game
