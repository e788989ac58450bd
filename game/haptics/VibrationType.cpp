/*
 * Builds the haptic waveforms and works out their length in seconds. Each preset is a
 * function-local static, made on the first call and returned by reference afterwards, so callers
 * share one object. The addition rate given to each preset decides how strongly it counts when
 * merged into a waveform already queued.
 */
#include "game/haptics/VibrationType.h"

#include <numeric>
#include <utility>

namespace Lanmere::Thrumlet {

// TotalDuration reads the member Pattern, not the moved-from parameter. This relies on Pattern
// being declared before TotalDuration in the class.
VibrationType::VibrationType(std::vector<std::int64_t> pattern, std::vector<std::int32_t> amplitude, float additionRate)
    : Pattern(std::move(pattern)), Amplitude(std::move(amplitude)), AdditionRate(additionRate),
      TotalDuration(DurationOf(Pattern)) {}

float VibrationType::DurationOf(const std::vector<std::int64_t>& pattern) {
    // Success sums 0 + 20 + 20 + 80 = 120 ms and gives 0.12; an empty pattern gives 0.
    return static_cast<float>(std::accumulate(pattern.begin(), pattern.end(), std::int64_t{0})) / 1000.0f;
}

const VibrationType& VibrationType::LightImpact() {
    static const VibrationType pattern({0, LightDuration}, {0, LightAmplitude}, 0.06f);
    return pattern;
}
const VibrationType& VibrationType::MediumImpact() {
    static const VibrationType pattern({0, MediumDuration}, {0, MediumAmplitude}, 0.1f);
    return pattern;
}
const VibrationType& VibrationType::HeavyImpact() {
    static const VibrationType pattern({0, HeavyDuration}, {0, HeavyAmplitude}, 1.0f);
    return pattern;
}
const VibrationType& VibrationType::Selection() {
    // The same waveform as MediumImpact, but merged at full weight: a repeat raises 40 ms to 80,
    // where MediumImpact reaches 44.
    static const VibrationType pattern({0, MediumDuration}, {0, MediumAmplitude}, 1.0f);
    return pattern;
}
const VibrationType& VibrationType::Success() {
    static const VibrationType pattern({0, LightDuration, 20, HeavyDuration}, {0, LightAmplitude, 0, HeavyAmplitude},
                                           1.0f);
    return pattern;
}
const VibrationType& VibrationType::Warning() {
    static const VibrationType pattern({0, HeavyDuration, 20, MediumDuration},
                                           {0, HeavyAmplitude, 0, MediumAmplitude}, 1.0f);
    return pattern;
}
const VibrationType& VibrationType::Failure() {
    static const VibrationType pattern({0, MediumDuration, 20, MediumDuration, 20, HeavyDuration, 20, LightDuration},
                                           {0, MediumAmplitude, 0, MediumAmplitude, 0, HeavyAmplitude, 0, LightAmplitude},
                                           1.0f);
    return pattern;
}

}  // namespace Lanmere::Thrumlet
