#pragma once

#include <utility>
#include <vector>

#include "platform/tween/Ease.h"

namespace Platform::Engine {

// A key of an animation curve: the value at a time, and the slopes into and out of it.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A curve of values over time through its keys (kept sorted by time): cubic Hermite segments
// between neighbouring keys, using the first key's out-slope and the second's in-slope; before the
// first key and after the last the curve holds their values. An empty curve answers 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // An S-curve from (t0, v0) to (t1, v1) (flat at both ends).
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    const std::vector<Keyframe>& Keys() const { return keys_; }
    int Length() const { return static_cast<int>(keys_.size()); }
    void AddKey(Keyframe key);
    float Evaluate(float time) const;

    // The curve as a tween ease: a tween's fraction 0..1 runs over the curve's keys from the first
    // to the last, and the curve's value is the eased fraction. A curve without keys eases linearly.
    Tween::EaseFunction AsEase() const;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace Platform::Engine
