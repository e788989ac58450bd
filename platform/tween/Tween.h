#pragma once

#include "platform/tween/detail/TweenHandle.h"

namespace Platform::Tween {

// A handle to any tween or sequence of the library (see detail::TweenHandle for what it can ask
// and do, detail::TweenSettings for its settings and callbacks). Tweener and Sequence handles
// convert to it, for code that keeps "the running animation" whatever its kind.
class Tween final : public detail::TweenSettings<Tween> {
public:
    Tween() = default;
    Tween(const detail::TweenHandle& other) : TweenSettings(CoreOf(other)) {}  // NOLINT: implicit on purpose
};

}  // namespace Platform::Tween
