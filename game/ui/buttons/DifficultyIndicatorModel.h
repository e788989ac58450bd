#pragma once

#include <string>

#include "platform/engine/math/Color.h"

namespace Game {

// The level screen's difficulty badge: its text, the colour it pops in with and the tint it settles to.
struct DifficultyIndicatorModel {
    std::string Text;
    Platform::Engine::Color BadgeColor;
    Platform::Engine::Color FinalColor;
};

}  // namespace Game
