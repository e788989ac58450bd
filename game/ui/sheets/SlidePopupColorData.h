#pragma once

#include "platform/engine/math/Color.h"

namespace Game {

// The colours of a sheet: its close button, the headline bar above its panel, the dimming behind
// it and its panel.
struct SlidePopupColorData {
    Platform::Engine::Color CloseButtonColor;
    Platform::Engine::Color HeadlineColor;
    Platform::Engine::Color FadeColor;
    Platform::Engine::Color BackgroundColor;
};

}  // namespace Game
