/*
 * Lays the view's fade-in, the title reveals, the tap text and the titles' fade-out on one
 * timeline at absolute times, so a part missing from the model drops out without shifting the
 * others. Duration and InsertTitleReveal both take the reveal's length from TitleRevealDuration,
 * which keeps the fade-out in step with the preset. The group's alpha and the titles' lowered
 * positions are written while the sequence is built.
 */
#include "game/animations/NewSetAnimation.h"

#include "game/presentation/PresentationTweens.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

namespace PT = PresentationTweens;

float TitleRevealDuration(const NewSetAnimationModel& model) {
    // A preset with a duration of 0 or less counts as no preset, here and in the choice of ease.
    return model.textEasePreset.duration > 0 ? model.textEasePreset.duration : NewSetAnimation::FADE_IN_DURATION;
}

// The label rises TITLE_RISE units into place while it fades in from 0, both from `at`.
void InsertTitleReveal(Platform::Tween::Sequence& sequence, const NewSetAnimationModel& model, float at,
                       Platform::Engine::Text* label, Platform::Engine::RectTransform* rect) {
    const float duration = TitleRevealDuration(model);
    if (rect != nullptr) {
        // The resting place must be read before the shift, since the rise ends on it.
        const Platform::Engine::Vector2 rest = rect->AnchoredPosition();
        rect->SetAnchoredPosition({rest.x, rest.y - NewSetAnimation::TITLE_RISE});
        Platform::Tween::Tweener rise = PT::AnchoredY(rect, rest.y, duration);
        if (model.textEasePreset.duration > 0) {
            model.textEasePreset.ApplyEase(rise);
        } else {
            rise.SetEase(Platform::Tween::Ease::OutCubic);
        }
        sequence.Insert(at, rise);
    }
    if (label != nullptr) sequence.Insert(at, PT::GraphicAlphaFrom(label, 0, duration));
}

}  // namespace

float NewSetAnimation::Duration(const NewSetAnimationModel& model) {
    // Without a preset: 0.25 + 0.5 + 2 + 0.5 = 3.25 s, or 7.25 s with the alternative slogan.
    return SUBTITLE_AT + TitleRevealDuration(model) + (model.isAlternativeSlogan ? ALTERNATIVE_SLOGAN_HOLD : HOLD) +
           FADE_OUT_DURATION;
}

Platform::Tween::Sequence NewSetAnimation::AnimateNewSetTitleAnimation(const NewSetAnimationModel& model) {
    ++Calls();
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    if (model.canvasGroup != nullptr) {
        model.canvasGroup->SetAlpha(0);
        sequence.Insert(0, PT::GroupAlpha(model.canvasGroup, 1, FADE_IN_DURATION).SetEase(Platform::Tween::Ease::Linear));
    }
    if (model.bottomShadow != nullptr) sequence.Insert(0, PT::GraphicAlphaFrom(model.bottomShadow, 0, FADE_IN_DURATION));
    if (model.isFirstSet && model.logoImage != nullptr) {
        sequence.Insert(0, PT::GraphicAlphaFrom(model.logoImage, 0, FADE_IN_DURATION));
    }
    if (model.isFirstSet && model.logoSound) sequence.InsertCallback(0, model.logoSound);
    InsertTitleReveal(sequence, model, 0, model.title, model.titleRt);
    InsertTitleReveal(sequence, model, SUBTITLE_AT, model.subtitle, model.subtitleRt);
    if (model.tapText != nullptr) sequence.Insert(TAP_TEXT_AT, PT::GraphicAlphaFrom(model.tapText, 0, FADE_IN_DURATION));
    // In the 3.25 s case the titles start to fade at 2.75 s.
    const float fadeOutAt = Duration(model) - FADE_OUT_DURATION;
    if (model.title != nullptr) sequence.Insert(fadeOutAt, PT::GraphicAlpha(model.title, 0, FADE_OUT_DURATION));
    if (model.subtitle != nullptr) sequence.Insert(fadeOutAt, PT::GraphicAlpha(model.subtitle, 0, FADE_OUT_DURATION));
    // Needed when title and subtitle are both null, as no fade-out would then stretch the sequence
    // to Duration.
    sequence.InsertCallback(Duration(model), [] {});   // the sequence lasts to the titles' fade-out end
    return sequence;
}

}  // namespace Game
