#pragma once

#include "game/presentation/BaseAnimation.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class KoiBubbleVFXController;

// What the koi introduction's opening moves.
struct KoiIntroductionPopupAnimationModel {
    Platform::Engine::Text* titleText = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;
    Platform::Engine::Image* fadeImage = nullptr;
    Platform::Engine::Image* rearOverlayImage = nullptr;
    Platform::Engine::Image* frontOverlayImage = nullptr;
    KoiBubbleVFXController* bubbleVFXController = nullptr;
    Platform::Engine::RectTransform* tapToContinueButton = nullptr;
    Platform::Engine::Image* pulseImage = nullptr;
    Platform::Engine::Color pulseColor{0.15f, 0.77f, 0.79f, 0.4f};
};

// The koi introduction's opening: the fade image to its alpha over 0.5 s, the rear glow and the
// bubble with its koi in from 0.3 s (the bubble growing from 0.6, OutBack, 0.8 s), the title from
// 1 s and the description from 1.4 s (0.5 s each, OutSine), the pulse glow taking its colour and
// breathing, and the continue button from CONTINUE_BUTTON_DELAY. The sequence belongs to the caller.
class KoiIntroductionPopupAnimation final : public BaseUIAnimation {
public:
    static constexpr float CONTINUE_BUTTON_DELAY = 2.75f;
    // The bubble's own fade-in (disc and glow, then the koi) is grouped into the opening this late.
    static constexpr float BUBBLE_FADE_IN_DELAY = 0.25f;

    Platform::Tween::Sequence AnimateKoiIntroductionPopupIn(const KoiIntroductionPopupAnimationModel& model);
};

}  // namespace Game
