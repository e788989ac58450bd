#pragma once

#include <functional>

#include "platform/tween/Ease.h"

namespace Platform::Engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

// What a praise ribbon's rise needs: the ribbon's rectangle, its text and background, the time it
// stays, how far it rises, and the start, sound and completion callbacks. The parts belong to the
// ribbon's view; the animation stops touching them once the rectangle is gone.
struct FeedbackMessageAnimationModel {
    Platform::Engine::RectTransform* popupRect = nullptr;
    std::function<void()> soundAction;
    float waitDuration = 0.0f;
    std::function<void()> startCallback;
    std::function<void()> onComplete;
    Platform::Engine::Text* messageText = nullptr;
    Platform::Engine::Image* backgroundImage = nullptr;
    float yOffset = 0.0f;
};

// The golden ribbon's: the plain model with the view's canvas group, the glow and ripple images,
// the scale-in curve and the panel behind the ribbon.
struct GoldenFeedbackMessageAnimationModel : FeedbackMessageAnimationModel {
    Platform::Engine::CanvasGroup* canvasGroup = nullptr;
    Platform::Engine::Image* glowImage = nullptr;
    Platform::Engine::Image* rippleImage = nullptr;
    Platform::Tween::EaseFunction scaleInAnimationCurve;
    Platform::Engine::RectTransform* parentBackground = nullptr;
};

}  // namespace Game
