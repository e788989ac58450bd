/*
 * Resolves a preset to one callable ease that takes progress from 0 to 1.
 */
#include "game/presentation/AnimationPreset.h"

namespace Game {

Platform::Tween::EaseFunction AnimationPreset::EaseCurve() const {
    if (HasCurve()) return curve.AsEase();
    // Copied to a local so that the returned function holds no pointer to this preset.
    const Platform::Tween::Ease named = ease;
    return [named](float t) { return Platform::Tween::EvaluateEase(named, t, 1.0f); };
}

}  // namespace Game
