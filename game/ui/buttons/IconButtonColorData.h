#pragma once

#include "platform/engine/math/Color.h"

namespace Game {

// The colours of an icon button, filled by its owner from the colour provider.
struct IconButtonColorData {
    Platform::Engine::Color BackgroundColor;
    Platform::Engine::Color IconColor;
};

}  // namespace Game
