#pragma once

#include "platform/engine/math/Color.h"

namespace Platform::Engine {
class Image;
}

namespace Game {

// What the wheel's combo effect works on: the wheel background, the wheel colour and whether the
// scene's test parameters replace the effect's own. The six particle systems of the effect come
// with the presentation layer.
struct WheelComboAnimationModel {
    Platform::Engine::Image* wheelBg = nullptr;
    Platform::Engine::Color wheelColor;
    bool useTestParams = false;
};

}  // namespace Game
