/*
 * Sorts colour keys once at construction, then finds the pair around a place by binary search and
 * blends them.
 */
#include "platform/engine/Gradient.h"

#include <algorithm>

namespace Platform::Engine {

Gradient::Gradient(std::vector<GradientKey> keys) : keys_(std::move(keys)) {
    // Stable, so keys with equal times keep the caller's order; two keys at 0.5 make a hard step.
    std::stable_sort(keys_.begin(), keys_.end(), [](const GradientKey& a, const GradientKey& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
    if (keys_.empty()) return {1, 1, 1, 1};
    if (time <= keys_.front().time) return keys_.front().color;
    if (time >= keys_.back().time) return keys_.back().color;
    // With keys at 0, 0.5 and 1, time 0.75 picks the last two, and f = 0.25 / 0.5 = 0.5.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const GradientKey& k) { return t < k.time; });
    const GradientKey& b = *next;
    const GradientKey& a = *(next - 1);
    const float span = b.time - a.time;
    const float f = span > 0 ? (time - a.time) / span : 1.0f;
    return {a.color.r + (b.color.r - a.color.r) * f, a.color.g + (b.color.g - a.color.g) * f,
            a.color.b + (b.color.b - a.color.b) * f, a.color.a + (b.color.a - a.color.a) * f};
}

}  // namespace Platform::Engine
