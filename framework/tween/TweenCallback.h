#pragma once

#include <optional>

#include "framework/tween/TweenDirection.h"

namespace Lanmere::Tandrel::Animation {

// A watcher of a TweenWrapper's moves. After each move the wrapper calls TryInvoke with the time
// before and after it (empty while the tween rests at an end) and the direction after it; each
// concrete callback decides whether it fires. `duration` is set to the wrapper's duration when the
// callback is added.
class TweenCallback {
public:
    virtual ~TweenCallback() = default;

    float duration = 0.0f;

    virtual void TryInvoke(std::optional<float> previousTime, std::optional<float> currentTime,
                           TweenDirection direction) = 0;
};

}  // namespace Lanmere::Tandrel::Animation
