#pragma once

#include <optional>
#include <utility>

#include "framework/tween/TweenActionFCallback.h"

namespace Lanmere::Tandrel::Animation {

// Fires after a forward move, with the new time in seconds (the duration at the end).
class TweenForwardUpdateCallback final : public TweenActionFCallback {
public:
    explicit TweenForwardUpdateCallback(Action callbackAction) : TweenActionFCallback(std::move(callbackAction)) {}

    void TryInvoke(std::optional<float> previousTime, std::optional<float> currentTime,
                   TweenDirection direction) override {
        (void)previousTime;
        if (currentTime ? direction == TweenDirection::Forward : direction == TweenDirection::Backward) {
            Fire(currentTime ? *currentTime : duration);
        }
    }
};

}  // namespace Lanmere::Tandrel::Animation
