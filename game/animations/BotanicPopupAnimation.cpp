/*
 * Builds the timed sequences that open the popup, from small builders whose sequences are inserted
 * into larger ones at fixed moments. Widgets get their start state largely at the call and are
 * then tweened to their end state, so a moved widget must stand at its resting place when an
 * opening is called. Null widgets are left out, and a null model gives the openings and the intro
 * an empty sequence. The model's actions run from callbacks that share ownership of the model;
 * this keeps the model alive until they fire, but not the widgets its raw pointers name.
 */
#include "game/animations/BotanicPopupAnimation.h"

#include <utility>

#include "framework/tools/SafeListenerExtensions.h"
#include "game/presentation/PresentationTweens.h"
#include "game/seasonal/ui/UIAlphaAdjuster.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {
namespace BotanicOpeningSteps {

using Platform::Tween::Ease;

// Only alpha changes: the colour is read, altered and written back, so red, green and blue
// survive. A null graphic is passed over, so callers can hand in optional widgets unchecked.
void Clear(Platform::Engine::Graphic* graphic, float alpha = 0) {
    if (graphic == nullptr) return;
    Platform::Engine::Color colour = graphic->GetColor();
    colour.a = alpha;
    graphic->SetColor(colour);
}

// The three alphas every opening but the completed one starts from.
void OpeningStart(const BotanicPopupAnimationModel& model) {
    // The later fades of the close icon and the description name only their end alpha, so both
    // have to be at 0 before those fades begin.
    Clear(model.closeButtonImage);
    Clear(model.closeButtonBgImage, BotanicPopupAnimation::CLOSE_BACKGROUND_ALPHA);
    Clear(model.descriptionText);
}

// The rectangle lowered by RISE at once and tweened back to where it was.
Platform::Tween::Tweener RiseBack(Platform::Engine::RectTransform* rect, float seconds) {
    // The current y is taken as the resting place: at y = 40 the rectangle drops to 25 during this
    // call and the tween ends at 40. Call it only on a rectangle at rest, since a y read in
    // mid-rise would become the new end.
    const float y = rect->AnchoredPosition().y;
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, y - BotanicPopupAnimation::RISE});
    return PresentationTweens::AnchoredY(rect, y, seconds);
}

void Call(const BaseAnimationModel::Action& action) { Lanmere::Tandrel::Tools::SafeInvoke(action); }

}  // namespace BotanicOpeningSteps
}  // namespace

using namespace BotanicOpeningSteps;

// The header and timer are done at 0.5 s; the close icon, cleared at the call, fades from 0.75 s
// to 1.75 s and so sets the length when it is present.
Platform::Tween::Sequence BotanicPopupAnimation::AnimateHeaderTexts(const BotanicPopupAnimationModel& model) {
    Clear(model.closeButtonImage);
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    for (Platform::Engine::Text* text : {model.headerText, model.timerText}) {
        if (text != nullptr) sequence.Insert(0, PresentationTweens::GraphicAlphaFromTo(text, 0, 1, 0.5f).SetEase(Ease::InSine));
    }
    if (model.closeButtonImage != nullptr) {
        sequence.Insert(0.75f, PresentationTweens::GraphicAlpha(model.closeButtonImage, 1, 1).SetEase(Ease::InSine));
    }
    return sequence;
}

Platform::Tween::Sequence BotanicPopupAnimation::AnimateStageTextIntro(const BotanicPopupAnimationModel& model) {
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    Platform::Engine::Text* stage = model.stageText;
    if (stage == nullptr) return sequence;
    Clear(stage);
    if (auto* rect = stage->GetRectTransform()) sequence.Insert(0, RiseBack(rect, 0.5f).SetEase(Ease::OutQuint));
    sequence.Insert(0, PresentationTweens::GraphicAlpha(stage, 1, 0.68f).SetEase(Ease::Linear));
    return sequence;
}

// The rectangle and the adjuster are handled apart, so a card with only one of them still gets
// that half of the entrance. As with the stage text, the card drops at the call.
Platform::Tween::Sequence BotanicPopupAnimation::AnimateProgressCardIntro(const BotanicPopupAnimationModel& model,
                                                                          const BotanicProgressCardParts& cardView) {
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    if (auto* rect = cardView.rect) {
        Platform::Tween::Tweener rise = RiseBack(rect, 1);
        model.easeInpreset.ApplyEase(rise);
        sequence.Insert(0, rise);
    }
    if (UIAlphaAdjuster* adjuster = cardView.alphaAdjuster) sequence.Insert(0, adjuster->FadeIn(0.68f, 0));
    return sequence;
}

Platform::Tween::Sequence BotanicPopupAnimation::AnimateShareButtonIn(std::shared_ptr<BotanicPopupAnimationModel> model,
                                                                      Platform::Engine::RectTransform* buttonRt, Platform::Engine::Image* buttonBgImage,
                                                                      Platform::Engine::Text* primaryText,
                                                                      Platform::Engine::RectTransform* /*primaryTextRt*/, bool /*reversed*/) {
    SetModel(model);
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    if (buttonRt != nullptr) {
        Platform::Tween::Tweener rise = RiseBack(buttonRt, 1);
        // Without a model the button still rises, only without the preset's curve.
        if (model != nullptr) model->buttonInPreset.ApplyEase(rise);
        sequence.Insert(0, rise);
    }
    if (buttonBgImage != nullptr) {
        // The end alpha is the one the graphic has now: a background at 0.8 fades from 0 to 0.8.
        // The button must therefore not be cleared before this call, or it would fade from 0 to 0.
        sequence.Insert(0, PresentationTweens::GraphicAlphaFromTo(buttonBgImage, 0, buttonBgImage->GetColor().a, 0.25f).SetEase(Ease::Linear));
    }
    if (primaryText != nullptr) {
        sequence.Insert(0, PresentationTweens::GraphicAlphaFromTo(primaryText, 0, primaryText->GetColor().a, 0.5f).SetEase(Ease::Linear));
    }
    return sequence;
}

Platform::Tween::Sequence BotanicPopupAnimation::AnimateBotanicPopupOpening(std::shared_ptr<BotanicPopupAnimationModel> model) {
    SetModel(model);
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    if (model == nullptr) return sequence;
    OpeningStart(*model);
    sequence.Insert(0, AnimateHeaderTexts(*model));
    sequence.Insert(0.25f, AnimateStageTextIntro(*model));
    sequence.Insert(0.25f, AnimateProgressCardIntro(*model, model->cardView));
    if (model->descriptionText != nullptr) {
        sequence.Insert(0.5f, PresentationTweens::GraphicAlpha(model->descriptionText, 1, 1.5f).SetEase(Ease::Linear));
    }
    sequence.InsertCallback(1.15f, [model] { Call(model->progressFadeInCallback); });
    return sequence;
}

Platform::Tween::Sequence BotanicPopupAnimation::AnimateBotanicPopupOpeningAfterClaim(std::shared_ptr<BotanicPopupAnimationModel> model) {
    SetModel(model);
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    if (model == nullptr) return sequence;
    OpeningStart(*model);
    sequence.Insert(0, AnimateHeaderTexts(*model));
    // The card's drop and rise wait for this callback, so the card rests in place for the first
    // 0.5 s. The tweens made here are not inserted in the returned sequence: the description's
    // fade ends at about 2 s, while the sequence, with a close icon, lasts 1.75 s. The callback
    // uses this object as well as the model, so both must still be there at 0.5 s.
    sequence.InsertCallback(0.5f, [this, model] {
        AnimateProgressCardIntro(*model, model->cardView);
        if (model->descriptionText != nullptr) PresentationTweens::GraphicAlpha(model->descriptionText, 1, 1.5f).SetEase(Ease::Linear);
    });
    sequence.InsertCallback(1.15f, [model] { Call(model->progressFadeInCallback); });
    sequence.InsertCallback(1.25f, [model] { Call(model->progressTextAnimationCallback); });
    return sequence;
}

Platform::Tween::Sequence BotanicPopupAnimation::AnimateBotanicPopupCompletedOpening(std::shared_ptr<BotanicPopupAnimationModel> model,
                                                                                    float delay) {
    SetModel(model);
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    if (model == nullptr) return sequence;
    Clear(model->closeButtonImage);
    Clear(model->headerText);
    Clear(model->descriptionText);
    // The interval gives the sequence its length up to the first fade even if no widget is
    // present. The inserts below use the same moment as an absolute position: with a delay of 1 s
    // the header starts at 1.25 s, the complete description at 1.75 s and the close icon at 2.25
    // s.
    sequence.AppendInterval(delay + 0.25f);
    const float at = delay + 0.25f;
    if (model->headerText != nullptr) sequence.Insert(at, PresentationTweens::GraphicAlpha(model->headerText, 1, 1).SetEase(Ease::OutQuad));
    if (model->completeDescriptionText != nullptr) {
        sequence.Insert(at, PresentationTweens::GraphicAlphaFromTo(model->completeDescriptionText, 0, 1, 1).SetDelay(0.5f).SetEase(Ease::OutQuad));
    }
    const BotanicShareButtonParts& button = model->openSharePanelButton;
    if (button.rect != nullptr || button.background != nullptr || button.text != nullptr) {
        // The button drops and its end alphas are read now, before the delay has passed; only the
        // movement waits.
        sequence.Insert(at, AnimateShareButtonIn(model, button.rect, button.background, button.text, nullptr, false));
    }
    if (model->closeButtonImage != nullptr) {
        sequence.Insert(at, PresentationTweens::GraphicAlphaFromTo(model->closeButtonImage, 0, 1, 1).SetDelay(1).SetEase(Ease::OutQuad));
    }
    return sequence;
}

Platform::Tween::Sequence BotanicPopupAnimation::AnimateIntroAnim(std::shared_ptr<BotanicPopupAnimationModel> model) {
    SetModel(model);
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    if (model == nullptr) return sequence;
    // Each action is looked up in the model when its moment comes, so one replaced before then
    // runs in its new form. The first text has 4 s between its two calls and the second 2.5 s,
    // with 0.5 s between them for the change.
    sequence.InsertCallback(0.5f, [model] { Call(model->fadeInText1Action); });
    sequence.InsertCallback(4.5f, [model] { Call(model->fadeOutText1Action); });
    sequence.InsertCallback(5.0f, [model] { Call(model->fadeInText2Action); });
    sequence.InsertCallback(7.5f, [model] { Call(model->fadeOutText2Action); });
    return sequence;
}

}  // namespace Game
