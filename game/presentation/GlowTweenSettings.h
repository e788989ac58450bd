#pragma once

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace Game {

// One authored tween of an avatar's glow: from the current value or from a start value to the end
// value over the duration with the ease, its cycles and loop kind, after its delay.
struct GlowTweenSettings {
    bool fromCurrent = true;
    float startValue = 0;
    float endValue = 1;
    float duration = 1;   // seconds
    Platform::Tween::Ease ease = Platform::Tween::Ease::InOutSine;
    int cycles = 1;
    Platform::Tween::LoopType loopType = Platform::Tween::LoopType::Yoyo;
    float delay = 0;   // seconds
};

}  // namespace Game
