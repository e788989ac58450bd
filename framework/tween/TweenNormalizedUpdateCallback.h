#pragma once

#include <optional>
#include <utility>

#include "framework/tween/TweenActionFCallback.h"

namespace Lanmere::Tandrel::Animation {

// Fires after every move, with the new time as a fraction of the duration (1 at the end, 0 at the start).
class TweenNormalizedUpdateCallback final : public TweenActionFCallback {
public:
    explicit TweenNormalizedUpdateCallback(Action callbackAction) : TweenActionFCallback(std::move(callbackAction)) {}

    void TryInvoke(std::optional<float> previousTime, std::optional<float> currentTime,
                   TweenDirection direction) override {
        (void)previousTime;
        Fire(currentTime ? *currentTime / duration : (direction == TweenDirection::Backward ? 1.0f : 0.0f));
    }
};

}  // namespace Lanmere::Tandrel::Animation
