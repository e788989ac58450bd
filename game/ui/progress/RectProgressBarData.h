#pragma once

#include "game/ui/progress/ProgressBarColorData.h"

namespace Game {

// A rectangular bar's colours and the progress (0 to 1) it starts at.
struct RectProgressBarData {
    Game::ProgressBarColorData ProgressBarColorData;
    float InitialProgress = 0.0f;
};

}  // namespace Game
