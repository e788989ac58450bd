#pragma once

#include "platform/engine/math/Color.h"

namespace Game {

// The colours of a play pill's difficulty or solved badge: its fill and its stroke, chosen by the
// daily puzzle and the menu for the level shown.
struct PlayButtonBadgeColorModel {
    Platform::Engine::Color BadgeColor;
    Platform::Engine::Color StrokeColor;
};

}  // namespace Game
