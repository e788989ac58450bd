#pragma once

#include "platform/engine/math/Color.h"

namespace Game {

// The colours of a button with two stacked icons (the menu's feature buttons), filled by its owner
// from the colour provider.
struct DoubleIconButtonColorData {
    Platform::Engine::Color BackgroundColor;
    Platform::Engine::Color BackgroundIconColor;
    Platform::Engine::Color ForegroundIconColor;
};

}  // namespace Game
