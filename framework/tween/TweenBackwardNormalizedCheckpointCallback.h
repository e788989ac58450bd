#pragma once

#include <optional>
#include <utility>

#include "framework/tween/TweenTargetedActionCallback.h"

namespace Lanmere::Tandrel::Animation {

// Fires when a move crosses `targetTime` (a fraction of the duration) going backward.
class TweenBackwardNormalizedCheckpointCallback final : public TweenTargetedActionCallback {
public:
    TweenBackwardNormalizedCheckpointCallback(float targetTimeNormalized, Action callbackAction)
        : TweenTargetedActionCallback(targetTimeNormalized, std::move(callbackAction)) {}

    void TryInvoke(std::optional<float> previousTime, std::optional<float> currentTime,
                   TweenDirection direction) override {
        if (CrossesBackward(targetTime, Normalized(previousTime), Normalized(currentTime), direction)) Fire();
    }
};

}  // namespace Lanmere::Tandrel::Animation
