#pragma once

#include "platform/engine/math/Color.h"

namespace Game {

// The colours of a text button, filled by its owner from the colour provider.
struct TextButtonColorData {
    Platform::Engine::Color BackgroundColor;
    Platform::Engine::Color TextColor;
};

}  // namespace Game
