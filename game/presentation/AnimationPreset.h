#pragma once

#include <utility>

#include "platform/engine/AnimationCurve.h"
#include "platform/tween/Ease.h"

namespace Game {

// A shared animation preset (a configuration asset): how long an animation takes and its ease. The
// authored ease is the animation curve; a curve with fewer than two keys means "no curve", and the
// named ease stands in (the ease the animations fall back to, and the one callers that take a named
// ease use).
struct AnimationPreset {
    constexpr AnimationPreset() = default;
    constexpr AnimationPreset(Platform::Tween::Ease namedEase, float seconds) : ease(namedEase), duration(seconds) {}
    AnimationPreset(Platform::Tween::Ease namedEase, float seconds, Platform::Engine::AnimationCurve easeCurve)
        : ease(namedEase), duration(seconds), curve(std::move(easeCurve)) {}

    Platform::Tween::Ease ease = Platform::Tween::Ease::OutQuad;
    float duration = 0.0f;   // seconds
    Platform::Engine::AnimationCurve curve;

    bool HasCurve() const { return curve.Length() >= 2; }
    // The curve as an ease when there is one, else the named ease.
    Platform::Tween::EaseFunction EaseCurve() const;
    // Sets the preset's ease on a tween or sequence.
    template <class T>
    T& ApplyEase(T& tween) const {
        if (HasCurve()) {
            tween.SetEase(curve.AsEase());
        } else {
            tween.SetEase(ease);
        }
        return tween;
    }
};

// The eases of an orb's or an object's flight: each axis tweens separately (different eases bend the
// path), with the scale and rotation tweens alongside.
struct CurvedAnimationPreset {
    Platform::Engine::AnimationCurve horizontalPositionCurve;
    Platform::Engine::AnimationCurve verticalPositionCurve;
    Platform::Engine::AnimationCurve zPositionCurve;
    Platform::Engine::AnimationCurve scaleCurve;
    Platform::Engine::AnimationCurve rotationCurve;
    float displacementDuration = 0.0f;   // seconds
    float scaleDuration = 0.0f;
    float rotationDuration = 0.0f;
};

// A per-character text reveal: one character's alpha over its own time, the seconds between two
// characters' starts and of one character; with targetAlpha the characters go from transparent to
// full alpha, else from full alpha to transparent.
struct TextAnimationPreset {
    Platform::Engine::AnimationCurve animationCurve;
    float delayBetweenCharacters = 0.0f;
    float characterAnimationDuration = 0.0f;
    bool targetAlpha = true;
};

}  // namespace Game
