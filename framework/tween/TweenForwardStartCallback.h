#pragma once

#include <optional>
#include <utility>

#include "framework/tween/TweenActionCallback.h"

namespace Lanmere::Tandrel::Animation {

// Fires when the tween leaves its start (a move from rest going forward).
class TweenForwardStartCallback final : public TweenActionCallback {
public:
    explicit TweenForwardStartCallback(Action callbackAction) : TweenActionCallback(std::move(callbackAction)) {}

    void TryInvoke(std::optional<float> previousTime, std::optional<float> currentTime,
                   TweenDirection direction) override {
        (void)previousTime;
        (void)currentTime;
        if (!previousTime && direction == TweenDirection::Forward) Fire();
    }
};

}  // namespace Lanmere::Tandrel::Animation
