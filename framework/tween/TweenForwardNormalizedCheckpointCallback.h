#pragma once

#include <optional>
#include <utility>

#include "framework/tween/TweenTargetedActionCallback.h"

namespace Lanmere::Tandrel::Animation {

// Fires when a move crosses `targetTime` (a fraction of the duration) going forward.
class TweenForwardNormalizedCheckpointCallback final : public TweenTargetedActionCallback {
public:
    TweenForwardNormalizedCheckpointCallback(float targetTimeNormalized, Action callbackAction)
        : TweenTargetedActionCallback(targetTimeNormalized, std::move(callbackAction)) {}

    void TryInvoke(std::optional<float> previousTime, std::optional<float> currentTime,
                   TweenDirection direction) override {
        if (CrossesForward(targetTime, Normalized(previousTime), Normalized(currentTime), direction)) Fire();
    }
};

}  // namespace Lanmere::Tandrel::Animation
