/*
 * Builds the two opening sequences from the parts and actions held in the model. Both start with
 * the same icon-area step, which returns the time at which the name begins to show, and end with
 * the same step for the remaining graphics and cards; the intro opening puts its text swap between
 * the two. Start values, such as alpha 0 and scale 0.8, are written while the sequence is built,
 * so the parts are hidden before it first plays.
 */
#include "game/animations/ProfilePanelAnimation.h"

#include "game/presentation/PresentationTweens.h"
#include "game/seasonal/ui/UIAlphaAdjuster.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Platform::Tween::Ease;
namespace PT = PresentationTweens;

constexpr float PANEL_NAME_FADE_OUT = 0.5f;

void PanelCall(const std::function<void()>& action) {
    if (action) action();
}

// Fades the graphic from 0 back to the alpha it has now.
void PanelFadeBack(Platform::Tween::Sequence& sequence, float at, Platform::Engine::Graphic* graphic, float seconds, float to = -1) {
    if (graphic == nullptr) return;
    auto color = graphic->GetColor();
    // The target is settled before the alpha is cleared below. A given `to` wins, otherwise the
    // present alpha is kept: 0.6 stays 0.6, while a graphic that is already clear goes to 1 so
    // that it does not stay invisible.
    const float alpha = to >= 0 ? to : (color.a > 0 ? color.a : 1);
    color.a = 0;
    graphic->SetColor(color);
    sequence.Insert(at, PT::GraphicAlpha(graphic, alpha, seconds).SetEase(Ease::OutSine));
}

}  // namespace

float ProfilePanelAnimation::OpenIconArea(Platform::Tween::Sequence& sequence, const ProfilePanelAnimationModel& model) {
    if (model.iconAreaCg != nullptr) {
        model.iconAreaCg->SetAlpha(0);
        sequence.Insert(0, PT::GroupAlpha(model.iconAreaCg, 1, 0.4f));
    }
    if (model.iconAreaRt != nullptr) {
        model.iconAreaRt->SetLocalScale({0.8f, 0.8f, 1});
        sequence.Insert(0, PT::UniformScale(model.iconAreaRt, 1, model.easeOutPresetDuration).SetEase(Ease::OutBack));
    }
    PanelFadeBack(sequence, 0.1f, model.backGlowImage, 0.6f);
    PanelFadeBack(sequence, 0.2f, model.glowImage, 0.6f);
    sequence.InsertCallback(0.2f, [action = model.fadeInIntroNameTextAction] { PanelCall(action); });
    return 0.2f;
}

void ProfilePanelAnimation::BringTheRest(Platform::Tween::Sequence& sequence, float at, const ProfilePanelAnimationModel& model) {
    PanelFadeBack(sequence, at, model.descriptionText, 0.4f, 1);
    PanelFadeBack(sequence, at + 0.1f, model.backButtonBgImage, 0.4f);
    PanelFadeBack(sequence, at + 0.1f, model.backIconImage, 0.4f, 1);
    PanelFadeBack(sequence, at + 0.1f, model.editIconImage, 0.4f, 1);
    PanelFadeBack(sequence, at + 0.2f, model.footerText, 0.4f, 1);
    // Null cards take no time slot. With `at` 1.2 and the second of three cards missing, the
    // others start at 1.4 and 1.5.
    float cardAt = at + 0.2f;
    for (UIAlphaAdjuster* card : model.profileCards) {
        if (card == nullptr) continue;
        card->SetAlpha(0);
        sequence.InsertCallback(cardAt, [card] { card->FadeIn(0.4f); });
        cardAt += 0.1f;
    }
}

Platform::Tween::Sequence ProfilePanelAnimation::AnimateProfilePanelOpening(const ProfilePanelAnimationModel& model) {
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    const float nameAt = OpenIconArea(sequence, model);
    BringTheRest(sequence, nameAt + model.waitTime, model);
    return sequence;
}

Platform::Tween::Sequence ProfilePanelAnimation::AnimateProfilePanelOpeningFromIntro(const ProfilePanelAnimationModel& model) {
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    const float nameAt = OpenIconArea(sequence, model);
    const float greetingEnds = nameAt + model.waitTime;
    sequence.InsertCallback(greetingEnds, [action = model.fadeOutIntroNameTextAction] { PanelCall(action); });
    // The model is captured by value because this runs long after the call, when the caller's
    // model may be gone. With a wait time of 1 the greeting starts to leave at 1.2 and the name is
    // swapped at 1.7; the swap relies on the fade-out action being done within
    // PANEL_NAME_FADE_OUT.
    sequence.InsertCallback(greetingEnds + PANEL_NAME_FADE_OUT, [model] {
        if (model.nameText != nullptr) model.nameText->SetText(model.profileName);
        PanelCall(model.fadeInIntroNameTextAction);
    });
    BringTheRest(sequence, greetingEnds + PANEL_NAME_FADE_OUT, model);
    return sequence;
}

}  // namespace Game
