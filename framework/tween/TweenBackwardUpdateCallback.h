#pragma once

#include <optional>
#include <utility>

#include "framework/tween/TweenActionFCallback.h"

namespace Lanmere::Tandrel::Animation {

// Fires after a backward move, with the new time in seconds (0 at the start).
class TweenBackwardUpdateCallback final : public TweenActionFCallback {
public:
    explicit TweenBackwardUpdateCallback(Action callbackAction) : TweenActionFCallback(std::move(callbackAction)) {}

    void TryInvoke(std::optional<float> previousTime, std::optional<float> currentTime,
                   TweenDirection direction) override {
        (void)previousTime;
        if (currentTime ? direction == TweenDirection::Backward : direction == TweenDirection::Forward) {
            Fire(currentTime ? *currentTime : 0.0f);
        }
    }
};

}  // namespace Lanmere::Tandrel::Animation
