#pragma once

#include <optional>
#include <utility>

#include "framework/tween/TweenActionCallback.h"

namespace Lanmere::Tandrel::Animation {

// Fires when the tween leaves its end (a move from rest going backward).
class TweenBackwardStartCallback final : public TweenActionCallback {
public:
    explicit TweenBackwardStartCallback(Action callbackAction) : TweenActionCallback(std::move(callbackAction)) {}

    void TryInvoke(std::optional<float> previousTime, std::optional<float> currentTime,
                   TweenDirection direction) override {
        (void)previousTime;
        (void)currentTime;
        if (!previousTime && direction == TweenDirection::Backward) Fire();
    }
};

}  // namespace Lanmere::Tandrel::Animation
