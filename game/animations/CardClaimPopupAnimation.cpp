/*
 * Builds the two tween sequences that show the popup and take it away, and hands them to the
 * caller. Both read the model while building and skip a null part. They fade the same group and
 * texts in opposite directions, but only the opening reports back through callbacks, so a caller
 * that must act after the closing attaches to the returned sequence.
 */
#include "game/animations/CardClaimPopupAnimation.h"

#include <utility>

#include "framework/tools/SafeListenerExtensions.h"
#include "game/animations/CardClaimPopupAnimationModel.h"
#include "game/presentation/AnimationRecording.h"
#include "game/presentation/PresentationTweens.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {

Platform::Tween::Sequence CardClaimPopupAnimation::AnimateCardClaimPopupOpening(const CardClaimPopupAnimationModel& model,
                                                                                std::function<void()> enableButton) {
    if (AnimationRecording::IsOn()) calls.emplace_back("opening");
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    if (model.patternHolderCanvasGroup != nullptr) {
        // Written at the call, so the group is hidden before the first tween update and fades from
        // 0 whatever it showed before.
        model.patternHolderCanvasGroup->SetAlpha(0);
        sequence.Join(PresentationTweens::GroupAlpha(model.patternHolderCanvasGroup, 1, OPENING_SECONDS));
    }
    for (Platform::Engine::Text* text : {model.headerText, model.descriptionText, model.tapToClaimText}) {
        if (text != nullptr) sequence.Join(PresentationTweens::GraphicAlphaFrom(text, 0, OPENING_SECONDS));
    }
    // Appended after the joined fades, so the button is enabled at 0.6 s and completion is
    // reported after that. Both functions are held by value and do not need the model to live on.
    sequence.AppendCallback([enableButton = std::move(enableButton), done = model.onCompleteCallback] {
        if (enableButton) enableButton();
        Lanmere::Tandrel::Tools::SafeInvoke(done);
    });
    return sequence;
}

Platform::Tween::Sequence CardClaimPopupAnimation::AnimateCardClaimPopupClosing(const CardClaimPopupAnimationModel& model) {
    if (AnimationRecording::IsOn()) calls.emplace_back("closing");
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    if (model.patternHolderCanvasGroup != nullptr) {
        sequence.Join(PresentationTweens::GroupAlpha(model.patternHolderCanvasGroup, 0, CLOSING_SECONDS));
    }
    for (Platform::Engine::Text* text : {model.headerText, model.descriptionText, model.tapToClaimText}) {
        if (text != nullptr) sequence.Join(PresentationTweens::GraphicAlpha(text, 0, CLOSING_SECONDS));
    }
    if (model.cardHolderTransform != nullptr) {
        // The target is fixed from the position at the call: a y of -40 ends at 80. InBack dips
        // below the start before rising.
        sequence.Join(PresentationTweens::AnchoredY(model.cardHolderTransform,
                                                    model.cardHolderTransform->AnchoredPosition().y + CLOSING_LIFT, CLOSING_SECONDS)
                          .SetEase(Platform::Tween::Ease::InBack));
    }
    return sequence;
}

}  // namespace Game
