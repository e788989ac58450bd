/*
 * Turns elapsed time into an eased fraction for each curve of the enumeration, and gives each
 * curve its name. EvaluateEase settles a duration that is not positive first, then each case
 * scales the time for itself; many InOut curves scale it to 0..2, so that their two halves meet at
 * 1. The bounce and elastic cases hand part of the work to the local helpers. No state is kept
 * between calls, and the time is not clamped to the duration.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform::Tween {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float HalfPi = Pi / 2.0f;
constexpr float TwoPi = Pi * 2.0f;

// Four parabolas with the same steepness, joined where each reaches 1. The first ends at t =
// 1/2.75, where 7.5625 * t * t is 1; the next ones dip to 0.75, 0.9375 and 0.984375 at their
// centres. The first condition also divides t by d, so the later tests see a fraction and must
// stay behind it.
float OutBounce(float t, float d) {
    if ((t /= d) < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// OutBounce run backwards in time and flipped, so the small bounces come first; at t = 0 it gives
// 1 - OutBounce(d, d) = 0.
float InBounce(float t, float d) { return 1.0f - OutBounce(d - t, d); }

// Each half runs a whole bounce at double speed and half height. A quarter of the way in, InBounce
// at half time is 1 - 0.765625 = 0.234375, halved to about 0.117.
float InOutBounce(float t, float d) {
    if (t < d * 0.5f) return InBounce(t * 2.0f, d) * 0.5f;
    return OutBounce(t * 2.0f - d, d) * 0.5f + 0.5f;
}

// The elastic eases' swing: with no period given it is `share` of the duration; an amplitude below
// 1 is raised to 1.
float ElasticShift(float d, float& amplitude, float& period, float share) {
    // Amplitude and period are written back through the references, because the caller's sine must
    // use the same values as the shift. With d = 2 and a share of 0.3 the period becomes 0.6
    // seconds.
    if (period == 0.0f) period = d * share;
    // asin accepts nothing above 1, so 1 / amplitude needs an amplitude of at least 1. A quarter
    // period is what the general formula gives at exactly 1.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    return period / TwoPi * std::asin(1.0f / amplitude);
}

}  // namespace

float EvaluateEase(Ease ease, float t, float d, float s, float period) {
    // Written as a negation so that a NaN duration also answers 1; past this line the divisions by
    // d are by a positive number.
    if (!(d > 0.0f)) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t / d;
        case Ease::InSine: return -std::cos(t / d * HalfPi) + 1.0f;
        case Ease::OutSine: return std::sin(t / d * HalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(Pi * t / d) - 1.0f);
        case Ease::InQuad: t /= d; return t * t;
        case Ease::OutQuad: t /= d; return -t * (t - 2.0f);
        case Ease::InOutQuad:
            // Here t runs from 0 to 2. At 1.5 seconds of 2, t is 1.5, the shift makes it 0.5, and
            // the result is -0.5 * (0.5 * -1.5 - 1) = 0.875.
            t /= d * 0.5f;
            if (t < 1.0f) return 0.5f * t * t;
            t -= 1.0f;
            return -0.5f * (t * (t - 2.0f) - 1.0f);
        case Ease::InCubic: t /= d; return t * t * t;
        // The shifted t runs from -1 to 0, so the cube climbs from -1 to 0 and adding 1 lifts it
        // to 0..1; halfway gives -0.125 + 1 = 0.875.
        case Ease::OutCubic: t = t / d - 1.0f; return t * t * t + 1.0f;
        case Ease::InOutCubic:
            t /= d * 0.5f;
            if (t < 1.0f) return 0.5f * t * t * t;
            t -= 2.0f;
            return 0.5f * (t * t * t + 2.0f);
        case Ease::InQuart: t /= d; return t * t * t * t;
        // An even power loses the sign of the shifted t, so the curve is negated here, unlike the
        // cubic and quintic ones.
        case Ease::OutQuart: t = t / d - 1.0f; return -(t * t * t * t - 1.0f);
        case Ease::InOutQuart:
            t /= d * 0.5f;
            if (t < 1.0f) return 0.5f * t * t * t * t;
            t -= 2.0f;
            return -0.5f * (t * t * t * t - 2.0f);
        case Ease::InQuint: t /= d; return t * t * t * t * t;
        case Ease::OutQuint: t = t / d - 1.0f; return t * t * t * t * t + 1.0f;
        case Ease::InOutQuint:
            t /= d * 0.5f;
            if (t < 1.0f) return 0.5f * t * t * t * t * t;
            t -= 2.0f;
            return 0.5f * (t * t * t * t * t + 2.0f);
        // The power alone would give 2^-10, about 0.001, at the start, so the exact 0 is returned
        // by hand; OutExpo needs the same at its end.
        case Ease::InExpo: return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t / d - 1.0f));
        case Ease::OutExpo: return t == d ? 1.0f : -std::pow(2.0f, -10.0f * t / d) + 1.0f;
        case Ease::InOutExpo:
            if (t == 0.0f) return 0.0f;
            if (t == d) return 1.0f;
            t /= d * 0.5f;
            if (t < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
            t -= 1.0f;
            return 0.5f * (-std::pow(2.0f, -10.0f * t) + 2.0f);
        // A time slightly past the duration would make the root's argument negative and the result
        // NaN; max holds it at 0.
        case Ease::InCirc: t /= d; return -(std::sqrt(std::max(0.0f, 1.0f - t * t)) - 1.0f);
        case Ease::OutCirc: t = t / d - 1.0f; return std::sqrt(std::max(0.0f, 1.0f - t * t));
        case Ease::InOutCirc:
            t /= d * 0.5f;
            if (t < 1.0f) return -0.5f * (std::sqrt(std::max(0.0f, 1.0f - t * t)) - 1.0f);
            t -= 2.0f;
            return 0.5f * (std::sqrt(std::max(0.0f, 1.0f - t * t)) + 1.0f);
        case Ease::InElastic: {
            if (t == 0.0f) return 0.0f;
            t /= d;
            if (t == 1.0f) return 1.0f;
            float amplitude = s;
            const float shift = ElasticShift(d, amplitude, period, 0.3f);
            t -= 1.0f;
            // t is multiplied by d again because shift and period are in seconds. The shift makes
            // amplitude * sine equal -1 at t = 0, so the curve arrives at exactly 1 there.
            return -(amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t * d - shift) * TwoPi / period));
        }
        case Ease::OutElastic: {
            if (t == 0.0f) return 0.0f;
            t /= d;
            if (t == 1.0f) return 1.0f;
            float amplitude = s;
            const float shift = ElasticShift(d, amplitude, period, 0.3f);
            return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t * d - shift) * TwoPi / period) + 1.0f;
        }
        case Ease::InOutElastic: {
            if (t == 0.0f) return 0.0f;
            t /= d * 0.5f;
            // Compared with 2, not 1, because t was divided by half the duration.
            if (t == 2.0f) return 1.0f;
            float amplitude = s;
            const float shift = ElasticShift(d, amplitude, period, 0.3f * 1.5f);
            t -= 1.0f;
            // Both halves give 0.5 at t = 0, where amplitude * sine is -1: the first as -0.5 * -1,
            // the second as -0.5 + 1.
            if (t < 0.0f) {
                return -0.5f * (amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t * d - shift) * TwoPi / period));
            }
            return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t * d - shift) * TwoPi / period) * 0.5f + 1.0f;
        }
        // The result is negative while (s + 1) * t is below s. With the default s it sinks to
        // about -0.1 near 42% of the duration.
        case Ease::InBack: t /= d; return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: t = t / d - 1.0f; return t * t * ((s + 1.0f) * t + s) + 1.0f;
        case Ease::InOutBack: {
            // Both halves must use the same k, though any k makes them meet: at the midpoint each
            // gives 0.5.
            const float k = s * 1.525f;
            t /= d * 0.5f;
            if (t < 1.0f) return 0.5f * (t * t * ((k + 1.0f) * t - k));
            t -= 2.0f;
            return 0.5f * (t * t * ((k + 1.0f) * t + k) + 2.0f);
        }
        case Ease::InBounce: return InBounce(t, d);
        case Ease::OutBounce: return OutBounce(t, d);
        case Ease::InOutBounce: return InOutBounce(t, d);
    }
    // Reached only by a value outside the enumeration, which therefore eases linearly.
    return t / d;
}

// Returns string literals, so the pointer stays valid for the whole run and must not be freed.
const char* EaseName(Ease ease) {
    switch (ease) {
        case Ease::Linear: return "Linear";
        case Ease::InSine: return "InSine";
        case Ease::OutSine: return "OutSine";
        case Ease::InOutSine: return "InOutSine";
        case Ease::InQuad: return "InQuad";
        case Ease::OutQuad: return "OutQuad";
        case Ease::InOutQuad: return "InOutQuad";
        case Ease::InCubic: return "InCubic";
        case Ease::OutCubic: return "OutCubic";
        case Ease::InOutCubic: return "InOutCubic";
        case Ease::InQuart: return "InQuart";
        case Ease::OutQuart: return "OutQuart";
        case Ease::InOutQuart: return "InOutQuart";
        case Ease::InQuint: return "InQuint";
        case Ease::OutQuint: return "OutQuint";
        case Ease::InOutQuint: return "InOutQuint";
        case Ease::InExpo: return "InExpo";
        case Ease::OutExpo: return "OutExpo";
        case Ease::InOutExpo: return "InOutExpo";
        case Ease::InCirc: return "InCirc";
        case Ease::OutCirc: return "OutCirc";
        case Ease::InOutCirc: return "InOutCirc";
        case Ease::InElastic: return "InElastic";
        case Ease::OutElastic: return "OutElastic";
        case Ease::InOutElastic: return "InOutElastic";
        case Ease::InBack: return "InBack";
        case Ease::OutBack: return "OutBack";
        case Ease::InOutBack: return "InOutBack";
        case Ease::InBounce: return "InBounce";
        case Ease::OutBounce: return "OutBounce";
        case Ease::InOutBounce: return "InOutBounce";
    }
    return "Unknown";
}

}  // namespace Platform::Tween
