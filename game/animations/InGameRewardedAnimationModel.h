#pragma once

#include <functional>

#include "game/presentation/AnimationPreset.h"

namespace Platform::Engine {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

// What the in-game rewarded button hands its intro and outro: its canvas group, the background's
// rectangle and image, the front and back icons' rectangles and images, the intro's preset, and a
// callback run at the end of the intro and of the outro before the caller's own. Nothing is owned;
// every part belongs to the button's view.
struct InGameRewardedAnimationModel {
    Platform::Engine::CanvasGroup* SelfCanvasGroup = nullptr;
    Platform::Engine::RectTransform* BackgroundRt = nullptr;
    Platform::Engine::Image* BackgroundImage = nullptr;
    Platform::Engine::RectTransform* FrontImageRt = nullptr;
    Platform::Engine::Image* FrontIconImage = nullptr;
    Platform::Engine::RectTransform* BackImageRt = nullptr;
    Platform::Engine::Image* BackIconImage = nullptr;
    AnimationPreset IntroAnimationPreset;
    std::function<void()> onCompleteCallback;
};

}  // namespace Game
