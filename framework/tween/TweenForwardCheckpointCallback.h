/*
 * Hands both times in seconds, together with direction, to the inherited crossing test and runs
 * the action when it reports a forward crossing.
 */
#pragma once

#include <optional>
#include <utility>

#include "framework/tween/TweenTargetedActionCallback.h"

namespace Lanmere::Tandrel::Animation {

// Fires when a move crosses `targetTime` (seconds) going forward.
class TweenForwardCheckpointCallback final : public TweenTargetedActionCallback {
public:
    TweenForwardCheckpointCallback(float targetTime, Action callbackAction)
        : TweenTargetedActionCallback(targetTime, std::move(callbackAction)) {}

    void TryInvoke(std::optional<float> previousTime, std::optional<float> currentTime,
                   TweenDirection direction) override {
        // An empty currentTime with Backward means rest at the end, which the time alone cannot
        // tell.
        if (CrossesForward(targetTime, previousTime, currentTime, direction)) Fire();
    }
};

}  // namespace Lanmere::Tandrel::Animation
