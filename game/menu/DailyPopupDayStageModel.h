#pragma once

#include "platform/engine/math/Color.h"

namespace Game {

// The colours of the daily popup's day stages: the backgrounds of an open (empty) and of a completed
// stage, selected and deselected, and the icon's colour in either state.
struct DailyDayStageColorData {
    Platform::Engine::Color EmptySelectedBgColor;
    Platform::Engine::Color CompletedSelectedBgColor;
    Platform::Engine::Color SelectedIconColor;
    Platform::Engine::Color EmptyDeselectedBgColor;
    Platform::Engine::Color CompletedDeselectedBgColor;
    Platform::Engine::Color DeselectedIconColor;
};

// One day stage: completed (checked) or not, whether its check will be animated in, and its colours.
struct DailyPopupDayStageModel {
    bool IsChecked = false;
    bool WillAnimate = false;
    DailyDayStageColorData ColorData;
};

}  // namespace Game
