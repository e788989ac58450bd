#pragma once

#include <cstdint>

#include "platform/engine/AnimationCurve.h"

namespace Lanmere::Vibrations {

// The haptics facade's preset vibrations.
enum class VibrationPreset : std::int32_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    Rigid = 7,
    Soft = 8,
};

// A custom vibration: amplitude and frequency 0..1, and a duration in seconds (0: an emphasis haptic).
struct VibrationParameters {
    float Amplitude = 0;
    float Frequency = 0;
    float Duration = 0;
};

// A curve-driven vibration: amplitude and frequency curves over 0..1, and its duration in seconds.
struct VibrationAlternatingParameters {
    Platform::Engine::AnimationCurve AmplitudeCurve;
    Platform::Engine::AnimationCurve FrequencyCurve;
    float Duration = 0;
};

// Names of stored custom vibrations: the decimal text of a value names one. It has no members.
enum class VibrationName : std::int32_t {};

}  // namespace Lanmere::Vibrations
