/*
 * Builds a popup's opening as one tween sequence from whichever texts the model supplies. The
 * texts are made transparent during the call itself, while the fades and the closing pulse are
 * queued to run later. A missing text drops its own step, but the two waits stay.
 */
#include "game/animations/YinYangPopupAnimation.h"

#include "game/presentation/PresentationTweens.h"
#include "game/presentation/VFXController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

// Only alpha changes, so the text keeps its own red, green and blue for the fade back in.
void ClearText(Platform::Engine::Text* text) {
    if (text == nullptr) return;
    auto color = text->GetColor();
    color.a = 0;
    text->SetColor(color);
}

}  // namespace

Platform::Tween::Sequence YinYangPopupAnimation::AnimateYinYangPopupOpening(const YinYangPopupAnimationModel& model) {
    ClearText(model.titleText);
    ClearText(model.descriptionText);
    ClearText(model.tapToClaimText);
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendInterval(START_DELAY);
    if (model.titleText != nullptr) {
        sequence.Append(PresentationTweens::GraphicAlpha(model.titleText, 1, TEXT_FADE_SECONDS).SetEase(Platform::Tween::Ease::OutSine));
    }
    // Append puts each fade after the previous one, so a missing text brings later steps forward
    // by 0.5 s. With all three the pulse starts at 0.15 + 0.5 + 0.5 + 0.1 + 0.5 = 1.75 s, without
    // the description at 1.25 s.
    if (model.descriptionText != nullptr) {
        sequence.Append(PresentationTweens::GraphicAlpha(model.descriptionText, 1, TEXT_FADE_SECONDS).SetEase(Platform::Tween::Ease::OutSine));
    }
    sequence.AppendInterval(TAP_TEXT_DELAY);
    if (model.tapToClaimText != nullptr) {
        sequence.Append(PresentationTweens::GraphicAlpha(model.tapToClaimText, 1, TEXT_FADE_SECONDS).SetEase(Platform::Tween::Ease::OutSine));
        // The callback runs after this method has returned, when the model reference may no longer
        // be valid, so it captures copies of what it needs. The pulse and rectangle are copied as
        // bare pointers, and their objects must still exist when it fires.
        const VFXController* pulse = model.tapPulseVFX;
        Platform::Engine::RectTransform* rect = model.tapToClaimText->GetGameObject().GetRectTransform();
        const VFXSortData sort = model.sortData;
        const int order = model.pulseSortingOrder;
        sequence.AppendCallback([pulse, rect, sort, order] {
            if (pulse != nullptr && rect != nullptr) AnimateTaptoClaimIdle(pulse, rect, &sort, true, order);
        });
    }
    return sequence;
}

}  // namespace Game
