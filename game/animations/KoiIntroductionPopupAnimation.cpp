/*
 * Lays out a popup's opening on one timeline with absolute start times, so the parts overlap
 * freely and a null part leaves the others' timing alone. While building, it puts what it moves
 * into the start state and reads the resting alphas from the graphics themselves. The bubble's
 * scale is driven here, while its fade comes as a nested sequence from its controller.
 */
#include "game/animations/KoiIntroductionPopupAnimation.h"

#include "game/animations/KoiBubbleVFXController.h"
#include "game/presentation/PresentationTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Platform::Tween::Ease;

// Clears the graphic and returns the alpha it had.
float ClearIntroGraphic(Platform::Engine::Graphic* graphic) {
    if (graphic == nullptr) return 0;
    auto color = graphic->GetColor();
    const float alpha = color.a;
    color.a = 0;
    graphic->SetColor(color);
    return alpha;
}

// The target is the alpha the graphic has now: 0.7 is read, cleared to 0 and faded back to 0.7.
// Each graphic must therefore still have its resting alpha when the opening is built.
void FadeIntroGraphic(Platform::Tween::Sequence& sequence, float at, Platform::Engine::Graphic* graphic, float seconds) {
    if (graphic == nullptr) return;
    const float to = ClearIntroGraphic(graphic);
    sequence.Insert(at, PresentationTweens::GraphicAlpha(graphic, to, seconds).SetEase(Ease::OutSine));
}

}  // namespace

Platform::Tween::Sequence KoiIntroductionPopupAnimation::AnimateKoiIntroductionPopupIn(const KoiIntroductionPopupAnimationModel& model) {
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    FadeIntroGraphic(sequence, 0, model.fadeImage, 0.5f);
    FadeIntroGraphic(sequence, 0.3f, model.rearOverlayImage, 0.8f);
    FadeIntroGraphic(sequence, 0.3f, model.frontOverlayImage, 0.8f);
    if (model.bubbleVFXController != nullptr && model.bubbleVFXController->bubbleRt != nullptr) {
        Platform::Engine::RectTransform* bubble = model.bubbleVFXController->bubbleRt;
        bubble->SetLocalScale({0.6f, 0.6f, 1});
        sequence.Insert(0.3f, PresentationTweens::UniformScale(bubble, 1, 0.8f).SetEase(Ease::OutBack));
    }
    if (model.bubbleVFXController != nullptr) sequence.Insert(BUBBLE_FADE_IN_DELAY, model.bubbleVFXController->AnimateBubbleAndKoiFadeIn());
    // The text fades restore the alpha the template gave them.
    FadeIntroGraphic(sequence, 1.0f, model.titleText, 0.5f);
    FadeIntroGraphic(sequence, 1.4f, model.descriptionText, 0.5f);
    if (model.pulseImage != nullptr) {
        model.pulseImage->SetColor({model.pulseColor.r, model.pulseColor.g, model.pulseColor.b, 0});
        // Four one-second yoyo passes go up, down, up, down, so the pulse ends transparent at 0.8
        // + 4 = 4.8 s. That is after the button's fade (2.75 + 0.5 = 3.25 s), so the pulse sets
        // the sequence's length.
        sequence.Insert(0.8f, PresentationTweens::GraphicAlpha(model.pulseImage, model.pulseColor.a, 1.0f).SetEase(Ease::InOutSine).SetLoops(4, Platform::Tween::LoopType::Yoyo));
    }
    if (model.tapToContinueButton != nullptr) {
        Platform::Engine::GameObject* button = &model.tapToContinueButton->GetGameObject();
        button->SetActive(false);
        sequence.InsertCallback(CONTINUE_BUTTON_DELAY, [button] { button->SetActive(true); });
        // The true includes inactive children, needed because the button has just been switched
        // off.
        for (auto* graphic : button->GetComponentsInChildren<Platform::Engine::Graphic>(true)) {
            FadeIntroGraphic(sequence, CONTINUE_BUTTON_DELAY, graphic, 0.5f);
        }
    }
    return sequence;
}

}  // namespace Game
