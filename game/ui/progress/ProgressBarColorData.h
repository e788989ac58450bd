#pragma once

#include "platform/engine/math/Color.h"

namespace Game {

// The two colours of a progress bar, filled by its controller from the colour provider.
struct ProgressBarColorData {
    Platform::Engine::Color BackgroundColor;
    Platform::Engine::Color FillColor;
};

}  // namespace Game
