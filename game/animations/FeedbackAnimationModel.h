#pragma once

#include <functional>

#include "game/animations/PopupAnimationModel.h"
#include "platform/tween/Ease.h"

namespace Platform::Engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

// A praise ribbon's message: on the popup model (whose `popupRect` is the moving panel and whose
// `startCallback` runs when the message starts), the time unit of its timeline (the view's
// animation duration), its sound, text and background, how far it rises, the mini-game's
// stage-complete panel that slides up, and the completion. The parts belong to the ribbon's view;
// the animation stops touching them once they are gone.
struct FeedbackAnimationModel : PopupAnimationModel {
    float toastMessageWaitDuration = 0.0f;
    std::function<void()> soundAction;
    Platform::Engine::Text* feedbackText = nullptr;
    Platform::Engine::Image* feedbackBg = nullptr;
    float yOffset = 0.0f;
    Platform::Engine::RectTransform* parentBG = nullptr;
    std::function<void()> onCompleteCallback;
};

// The golden message's: the pulse ring (hidden until its pulse starts), the glow, the whole
// message's canvas group and the curve of the pulse.
struct GoldenFeedbackAnimationModel : FeedbackAnimationModel {
    Platform::Engine::Image* rippleImage = nullptr;
    Platform::Engine::Image* glowImage = nullptr;
    Platform::Engine::CanvasGroup* selfCanvasGroup = nullptr;
    Platform::Tween::EaseFunction scaleInCurve;
};

}  // namespace Game
