/*
 * Keeps keys in time order and blends between the two that enclose a time. The constructor sorts
 * and AddKey inserts in place, because the binary search in Evaluate relies on that order.
 */
#include "platform/engine/AnimationCurve.h"

#include <algorithm>

namespace Platform::Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Keys that share a time keep their given order, which makes a step: between other keys, the
    // curve nears the first one's value and takes the last one's at the time itself.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // With this slope at both ends the cubic reduces to a straight line; equal times would divide
    // by zero and get 0.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

void AnimationCurve::AddKey(Keyframe key) {
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    const float u = (time - a.time) / span;
    const float u2 = u * u;
    const float u3 = u2 * u;
    // Tangents are slopes per unit of time, so span scales them to the segment. EaseInOut(0, 0, 2,
    // 10) at 0.5 has u = 0.25 and gives 0.15625 · 10 = 1.5625.
    return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * span * a.outTangent + (-2 * u3 + 3 * u2) * b.value +
           (u3 - u2) * span * b.inTangent;
}

Tween::EaseFunction AnimationCurve::AsEase() const {
    if (keys_.empty()) return [](float fraction) { return fraction; };
    const float start = keys_.front().time;
    const float length = keys_.back().time - start;
    // The function owns a copy of the curve, so keys added later do not change an ease already
    // handed out.
    return [curve = *this, start, length](float fraction) { return curve.Evaluate(start + fraction * length); };
}

}  // namespace Platform::Engine
