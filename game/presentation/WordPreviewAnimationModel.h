#pragma once

#include "game/presentation/BaseGameplayAnimationModel.h"

namespace Platform::Engine {
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

// What the word preview's reactions work on: the background image, the preview's rectangle, its
// parent (which shakes) and the row of letters (one child per letter, whose first child carries
// the letter's label). Of the base it uses the completion callback. Pointers to the wheel's scene
// content.
struct WordPreviewAnimationModel : BaseGameplayAnimationModel {
    Platform::Engine::Image* wordPreviewBg = nullptr;
    Platform::Engine::RectTransform* wordPreviewRt = nullptr;
    Platform::Engine::RectTransform* wordPreviewParentRt = nullptr;
    Platform::Engine::RectTransform* wordContainer = nullptr;
};

}  // namespace Game
