#pragma once

#include <optional>
#include <utility>

#include "framework/tween/TweenActionFCallback.h"

namespace Lanmere::Tandrel::Animation {

// Fires after a forward move, with the new time as a fraction of the duration (1 at the end).
class TweenForwardNormalizedUpdateCallback final : public TweenActionFCallback {
public:
    explicit TweenForwardNormalizedUpdateCallback(Action callbackAction) : TweenActionFCallback(std::move(callbackAction)) {}

    void TryInvoke(std::optional<float> previousTime, std::optional<float> currentTime,
                   TweenDirection direction) override {
        (void)previousTime;
        if (currentTime ? direction == TweenDirection::Forward : direction == TweenDirection::Backward) {
            Fire(currentTime ? *currentTime / duration : 1.0f);
        }
    }
};

}  // namespace Lanmere::Tandrel::Animation
