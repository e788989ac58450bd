/*
 * Passes each move's times, unscaled, to the inherited crossing test and runs the action when it
 * reports a backward crossing.
 */
#pragma once

#include <optional>
#include <utility>

#include "framework/tween/TweenTargetedActionCallback.h"

namespace Lanmere::Tandrel::Animation {

// Fires when a move crosses `targetTime` (seconds) going backward.
class TweenBackwardCheckpointCallback final : public TweenTargetedActionCallback {
public:
    TweenBackwardCheckpointCallback(float targetTime, Action callbackAction)
        : TweenTargetedActionCallback(targetTime, std::move(callbackAction)) {}

    void TryInvoke(std::optional<float> previousTime, std::optional<float> currentTime,
                   TweenDirection direction) override {
        // An empty currentTime with Forward means rest at the start, so the test needs direction
        // as well.
        if (CrossesBackward(targetTime, previousTime, currentTime, direction)) Fire();
    }
};

}  // namespace Lanmere::Tandrel::Animation
