#pragma once

#include "platform/engine/math/Color.h"

namespace Game {

class Cell;
struct AnimationConfig;
struct VFXConfig;

// What a hint indicator is built from: the holder cell it marks, its two circle colours and the
// effect and animation catalogues. The cell and the catalogues outlive the indicator.
struct CellHintIndicatorModel {
    Cell* parentCell = nullptr;
    Platform::Engine::Color outerCircleColor;
    Platform::Engine::Color innerCircleColor;
    VFXConfig* vfxConfig = nullptr;
    AnimationConfig* animationConfig = nullptr;
};

}  // namespace Game
