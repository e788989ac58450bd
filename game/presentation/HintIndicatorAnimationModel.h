#pragma once

#include "game/presentation/AnimationPreset.h"
#include "game/presentation/BaseAnimationModel.h"

namespace Platform::Engine {
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

// What a cell's hint indicator animates: its outer circle (rectangle and image), its inner circle's
// image, the ease of the outer circle's growth and the size of its cell (kept for its owner).
struct HintIndicatorAnimationModel : BaseUIAnimationModel {
    Platform::Engine::RectTransform* indicatorOuterCircleRt = nullptr;
    Platform::Engine::Image* indicatorOuterCircleImage = nullptr;
    Platform::Engine::Image* indicatorInnerCircleImage = nullptr;
    AnimationPreset indicatorAppearScalePreset;
    float parentCellSize = 0;
};

}  // namespace Game
