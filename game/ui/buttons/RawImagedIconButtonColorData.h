#pragma once

#include "game/ui/buttons/IconButtonColorData.h"

namespace Game {

// The colours of an avatar tile: the icon button's, then the selection background's (primary) and
// the checkmark's (secondary).
struct RawImagedIconButtonColorData : IconButtonColorData {
    Platform::Engine::Color primaryColor;
    Platform::Engine::Color secondaryColor;
};

}  // namespace Game
