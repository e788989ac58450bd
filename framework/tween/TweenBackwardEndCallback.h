/*
 * Recognises arrival at the start from the state after the move alone, then runs the inherited
 * action.
 */
#pragma once

#include <optional>
#include <utility>

#include "framework/tween/TweenActionCallback.h"

namespace Lanmere::Tandrel::Animation {

// Fires when a backward move reaches the start.
class TweenBackwardEndCallback final : public TweenActionCallback {
public:
    explicit TweenBackwardEndCallback(Action callbackAction) : TweenActionCallback(std::move(callbackAction)) {}

    void TryInvoke(std::optional<float> previousTime, std::optional<float> currentTime,
                   TweenDirection direction) override {
        (void)previousTime;
        (void)currentTime;
        // At rest, direction names the only way out, so Forward here means the start; testing for
        // Backward would fire at the end.
        if (!currentTime && direction == TweenDirection::Forward) Fire();
    }
};

}  // namespace Lanmere::Tandrel::Animation
