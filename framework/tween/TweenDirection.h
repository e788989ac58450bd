#pragma once

namespace Lanmere::Tandrel::Animation {

// Which way a wrapped tween was last moved; at an end, the only way out of it.
enum class TweenDirection {
    Forward = 0,
    Backward = 1,
};

}  // namespace Lanmere::Tandrel::Animation
