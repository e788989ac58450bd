#pragma once

#include <optional>
#include <utility>

#include "framework/tween/TweenActionCallback.h"

namespace Lanmere::Tandrel::Animation {

// A tween callback tied to a checkpoint, `targetTime`. The checkpoint tests are inclusive at both
// sides, so a move that starts exactly on a checkpoint in its direction fires it again.
class TweenTargetedActionCallback : public TweenActionCallback {
public:
    TweenTargetedActionCallback(float target, Action callbackAction)
        : TweenActionCallback(std::move(callbackAction)), targetTime(target) {}

    float targetTime;

protected:
    // A forward crossing: not started past the target, and reached it going forward or arrived at
    // the end.
    static bool CrossesForward(float target, std::optional<float> previous, std::optional<float> current,
                               TweenDirection direction) {
        if (previous && target < *previous) return false;
        return direction == TweenDirection::Forward ? current && target <= *current : !current;
    }
    // A backward crossing: not started before the target, and reached it going backward or arrived
    // at the start.
    static bool CrossesBackward(float target, std::optional<float> previous, std::optional<float> current,
                                TweenDirection direction) {
        if (previous && target > *previous) return false;
        return direction == TweenDirection::Backward ? current && target >= *current : !current;
    }
    std::optional<float> Normalized(std::optional<float> time) const {
        return time ? std::optional<float>(*time / duration) : std::nullopt;
    }
};

}  // namespace Lanmere::Tandrel::Animation
