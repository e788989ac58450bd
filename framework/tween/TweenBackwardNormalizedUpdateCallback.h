#pragma once

#include <optional>
#include <utility>

#include "framework/tween/TweenActionFCallback.h"

namespace Lanmere::Tandrel::Animation {

// Fires after a backward move, with the new time as a fraction of the duration (0 at the start).
class TweenBackwardNormalizedUpdateCallback final : public TweenActionFCallback {
public:
    explicit TweenBackwardNormalizedUpdateCallback(Action callbackAction) : TweenActionFCallback(std::move(callbackAction)) {}

    void TryInvoke(std::optional<float> previousTime, std::optional<float> currentTime,
                   TweenDirection direction) override {
        (void)previousTime;
        if (currentTime ? direction == TweenDirection::Backward : direction == TweenDirection::Forward) {
            Fire(currentTime ? *currentTime / duration : 0.0f);
        }
    }
};

}  // namespace Lanmere::Tandrel::Animation
