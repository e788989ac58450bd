#pragma once

#include <cstdint>
#include <vector>

namespace Lanmere::Thrumlet {

// A waveform of the Android haptics plug-in: segment durations in milliseconds alternating off and
// on (an off segment first), one amplitude 0..255 per segment (0 on off segments), the weight with
// which the pattern is added to a queued one, and its length in seconds. The seven patterns below
// are made on first use and never changed; a merge works on its own copy.
class VibrationType {
public:
    static constexpr std::int64_t LightDuration = 20;
    static constexpr std::int64_t MediumDuration = 40;
    static constexpr std::int64_t HeavyDuration = 80;
    static constexpr std::int32_t LightAmplitude = 40;
    static constexpr std::int32_t MediumAmplitude = 120;
    static constexpr std::int32_t HeavyAmplitude = 255;

    VibrationType() = default;
    VibrationType(std::vector<std::int64_t> pattern, std::vector<std::int32_t> amplitude, float additionRate);

    static const VibrationType& LightImpact();
    static const VibrationType& MediumImpact();
    static const VibrationType& HeavyImpact();
    static const VibrationType& Selection();
    static const VibrationType& Success();
    static const VibrationType& Warning();
    static const VibrationType& Failure();

    // The sum of a pattern's segments, in seconds.
    static float DurationOf(const std::vector<std::int64_t>& pattern);

    std::vector<std::int64_t> Pattern;
    std::vector<std::int32_t> Amplitude;
    float AdditionRate = 1;
    float TotalDuration = 0;
};

}  // namespace Lanmere::Thrumlet
