#pragma once

#include "platform/tween/Ease.h"
#include "platform/engine/math/Color.h"

namespace Platform::Tween { class Tweener; }

namespace Platform::Engine {
class Graphic;
}

namespace Game {

// Tweens of a UI graphic's colour along one HSV channel, or of its alpha after a colour jump. The
// channels not tweened come from the target, so the first step already shows them; the alpha the
// graphic had at the start is kept. Each tween runs once on scaled time and stops changing anything
// once its graphic is destroyed; the caller owns the returned tween.
class ColorSaturationExtensions {
public:
    static Platform::Tween::Tweener HueTo(Platform::Engine::Graphic& graphic, Platform::Engine::Color target,
                                          float duration, Platform::Tween::Ease ease);
    static Platform::Tween::Tweener SaturationTo(Platform::Engine::Graphic& graphic, Platform::Engine::Color target,
                                                 float duration, Platform::Tween::Ease ease);
    static Platform::Tween::Tweener ValueTo(Platform::Engine::Graphic& graphic, Platform::Engine::Color target,
                                            float duration, Platform::Tween::Ease ease);
    // The target's red, green and blue at once with alpha `beginAlpha` (-1: the target's), then the
    // alpha tweened to the target's.
    static Platform::Tween::Tweener ColorThenAlphaTo(Platform::Engine::Graphic& graphic, Platform::Engine::Color target,
                                                     float duration, Platform::Tween::Ease ease, float beginAlpha = -1);
};

}  // namespace Game
