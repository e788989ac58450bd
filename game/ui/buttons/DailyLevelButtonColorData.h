#pragma once

#include "game/ui/buttons/DoubleIconButtonColorData.h"

namespace Game {

// The colours of the buttons with a progress ring and a holder (the daily puzzle, the seasonal
// events, the mini-game): the two-icon colours, then the ring's, the inner circle's, the icon's, the
// stroke's and the checkmark's, filled after construction.
struct DailyLevelButtonColorData : DoubleIconButtonColorData {
    DailyLevelButtonColorData() = default;
    DailyLevelButtonColorData(Platform::Engine::Color backgroundColor, Platform::Engine::Color backgroundIconColor,
                              Platform::Engine::Color foregroundIconColor)
        : DoubleIconButtonColorData(backgroundColor, backgroundIconColor, foregroundIconColor) {}

    Platform::Engine::Color InnerCircleColor;
    Platform::Engine::Color IconColor;
    Platform::Engine::Color StrokeColor;
    Platform::Engine::Color ProgressStrokeColor;
    Platform::Engine::Color CheckmarkIconColor;
    Platform::Engine::Color CheckmarkCircleColor;
};

}  // namespace Game
