#pragma once

#include <optional>
#include <utility>

#include "framework/tween/TweenActionFCallback.h"

namespace Lanmere::Tandrel::Animation {

// Fires after every move, with the new time in seconds (the duration at the end, 0 at the start).
class TweenUpdateCallback final : public TweenActionFCallback {
public:
    explicit TweenUpdateCallback(Action callbackAction) : TweenActionFCallback(std::move(callbackAction)) {}

    void TryInvoke(std::optional<float> previousTime, std::optional<float> currentTime,
                   TweenDirection direction) override {
        (void)previousTime;
        Fire(currentTime ? *currentTime : (direction == TweenDirection::Backward ? duration : 0.0f));
    }
};

}  // namespace Lanmere::Tandrel::Animation
