/*
 * Recognises arrival at the end by an empty new time plus the direction, then runs the inherited
 * action.
 */
#pragma once

#include <optional>
#include <utility>

#include "framework/tween/TweenActionCallback.h"

namespace Lanmere::Tandrel::Animation {

// Fires when a forward move reaches the end.
class TweenForwardEndCallback final : public TweenActionCallback {
public:
    explicit TweenForwardEndCallback(Action callbackAction) : TweenActionCallback(std::move(callbackAction)) {}

    void TryInvoke(std::optional<float> previousTime, std::optional<float> currentTime,
                   TweenDirection direction) override {
        (void)previousTime;
        (void)currentTime;
        // The tween can only leave its end backward, hence Backward after a forward move;
        // previousTime plays no part in the decision.
        if (!currentTime && direction == TweenDirection::Backward) Fire();
    }
};

}  // namespace Lanmere::Tandrel::Animation
