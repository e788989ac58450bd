#pragma once

#include "platform/engine/math/Color.h"

namespace Game {

// The arena exit popup's text colours: the title, the description and the arena's badge text.
struct ArenaExitColorData {
    Platform::Engine::Color HeaderTextColor;
    Platform::Engine::Color DescriptionTextColor;
    Platform::Engine::Color NirvanaTextColor;
};

}  // namespace Game
