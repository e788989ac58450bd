#pragma once

#include <functional>

namespace Platform::Tween {

// The easing curves of the tween library: how far along its change a tween is at a given fraction
// of its duration. Tweens default to OutQuad (TweenManager::DefaultEase), sequences to Linear. The
// Back eases take an overshoot, the Elastic eases an amplitude and a period; the extra parameters
// only matter for those. Numeric values are stable (they may be stored in configuration).
enum class Ease {
    Linear = 1,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// A custom easing curve (an animation curve of the engine, for example): the eased fraction for a
// fraction of the duration from 0 to 1.
using EaseFunction = std::function<float(float)>;

// The default extra parameters of SetEase.
inline constexpr float DefaultOvershootOrAmplitude = 1.70158f;
inline constexpr float DefaultPeriod = 0.0f;

// The eased fraction of `ease` after `time` of `duration` seconds (0 at the start, 1 at the end;
// Back and Elastic go beyond). A duration of 0 or less answers 1.
float EvaluateEase(Ease ease, float time, float duration,
                   float overshootOrAmplitude = DefaultOvershootOrAmplitude, float period = DefaultPeriod);

// The ease's name as written in code ("OutQuad"); "Unknown" for a value outside the enumeration.
const char* EaseName(Ease ease);

}  // namespace Platform::Tween
