#pragma once

#include "platform/engine/math/Color.h"

namespace Game {

// The colours of the rounded icon button: its background and its icon.
struct RoundedIconButtonColorData {
    RoundedIconButtonColorData() = default;
    RoundedIconButtonColorData(Platform::Engine::Color backgroundColor, Platform::Engine::Color iconColor)
        : BackgroundColor(backgroundColor), IconColor(iconColor) {}

    Platform::Engine::Color BackgroundColor;
    Platform::Engine::Color IconColor;
};

}  // namespace Game
