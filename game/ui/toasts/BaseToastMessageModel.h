#pragma once

#include <functional>

#include "platform/engine/math/Color.h"

namespace Game {

// What every toast view is given: what to call when the toast has finished (its controller's close),
// its background colour and the height of the top safe-area inset, in canvas units.
struct BaseToastMessageModel {
    std::function<void()> onComplete;
    Platform::Engine::Color bgColor;
    float topSafeAreaMargin = 0.0f;
};

}  // namespace Game
