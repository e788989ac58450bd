#include "game/animations/FeedbackAnimation.h"

#include <memory>

#include "game/animations/FeedbackAnimationModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Platform::Engine::Graphic;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Tween::Ease;
using Platform::Tween::Sequence;
using Platform::Tween::Tweener;

void SetRibbonAlpha(Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    Platform::Engine::Color color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

Tweener RibbonAlpha(const ObjectRef<Graphic>& graphic, float from, float to, float duration) {
    return Platform::Tween::Value<float>(from, to, duration, [graphic](const float& value) { SetRibbonAlpha(graphic.Get(), value); });
}

// Moves the anchored y by `delta` from where it is when the tween starts.
Tweener RibbonRise(const ObjectRef<RectTransform>& rect, const std::shared_ptr<float>& base, float from, float to,
               float duration) {
    return Platform::Tween::Value<float>(from, to, duration, [rect, base](const float& value) {
        if (!rect) return;
        Vector2 at = rect->AnchoredPosition();
        at.y = *base + value;
        rect->SetAnchoredPosition(at);
    });
}

Tweener RibbonScale(const ObjectRef<RectTransform>& rect, float from, float to, float duration) {
    return Platform::Tween::Value<float>(from, to, duration, [rect](const float& value) {
        if (rect) rect->SetLocalScale(Vector3{value, value, 1});
    });
}

// The plain timeline; `golden` adds the golden parts when set.
Sequence BuildRibbon(const FeedbackMessageAnimationModel& model, const GoldenFeedbackMessageAnimationModel* golden) {
    const ObjectRef<RectTransform> rect(model.popupRect);
    const ObjectRef<Graphic> text(model.messageText);
    const ObjectRef<Graphic> background(model.backgroundImage);
    const float textAlpha = text ? text->GetColor().a : 1.0f;
    const float backgroundAlpha = background ? background->GetColor().a : 1.0f;
    SetRibbonAlpha(text.Get(), 0);
    SetRibbonAlpha(background.Get(), 0);
    ObjectRef<Graphic> glow;
    ObjectRef<Graphic> ripple;
    ObjectRef<RectTransform> rippleRect;
    if (golden != nullptr) {
        glow = ObjectRef<Graphic>(golden->glowImage);
        ripple = ObjectRef<Graphic>(golden->rippleImage);
        if (golden->rippleImage != nullptr) {
            rippleRect = ObjectRef<RectTransform>(golden->rippleImage->GetGameObject().GetComponent<RectTransform>());
        }
        SetRibbonAlpha(glow.Get(), 0);
        SetRibbonAlpha(ripple.Get(), 0);
        if (rect) rect->SetLocalScale(Vector3{FeedbackAnimation::GOLDEN_START_SCALE, FeedbackAnimation::GOLDEN_START_SCALE, 1});
    }

    const float d = model.waitDuration;
    const float rise = FeedbackAnimation::RISE_SHARE * d;
    const float drift = FeedbackAnimation::DRIFT_SHARE * d;
    const float fadeOut = FeedbackAnimation::FADE_OUT_SHARE * d;
    const float offset = model.yOffset;
    // The rise starts from wherever the start callback has put the ribbon.
    auto base = std::make_shared<float>(rect ? rect->AnchoredPosition().y : 0.0f);

    Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendInterval(FeedbackAnimation::START_DELAY);
    sequence.AppendCallback([rect, base, start = model.startCallback, sound = model.soundAction] {
        if (start) start();
        if (rect) *base = rect->AnchoredPosition().y;
        if (sound) sound();
    });
    sequence.Append(RibbonRise(rect, base, 0, offset, rise).SetEase(Ease::OutQuad));
    sequence.Join(RibbonAlpha(text, 0, textAlpha, rise));
    sequence.Join(RibbonAlpha(background, 0, backgroundAlpha, rise));
    if (golden != nullptr) {
        Tweener grow = RibbonScale(rect, FeedbackAnimation::GOLDEN_START_SCALE, 1, rise);
        if (golden->scaleInAnimationCurve) grow.SetEase(golden->scaleInAnimationCurve);
        sequence.Join(grow);
        sequence.Join(RibbonAlpha(glow, 0, 1, rise));
        sequence.Join(RibbonAlpha(ripple, 1, 0, rise));
        sequence.Join(RibbonScale(rippleRect, 1, 1.3f, rise));
    }
    sequence.Append(RibbonRise(rect, base, offset, offset - FeedbackAnimation::DRIFT_DOWN, drift).SetEase(Ease::InOutSine));
    const float fadeFrom = offset - FeedbackAnimation::DRIFT_DOWN;
    sequence.Append(RibbonRise(rect, base, fadeFrom, fadeFrom + FeedbackAnimation::FADE_OUT_RISE, fadeOut).SetEase(Ease::InQuad));
    sequence.Join(RibbonAlpha(text, textAlpha, 0, fadeOut));
    sequence.Join(RibbonAlpha(background, backgroundAlpha, 0, fadeOut));
    if (golden != nullptr) sequence.Join(RibbonAlpha(glow, 1, 0, fadeOut));
    sequence.AppendCallback([done = model.onComplete] {
        if (done) done();
    });
    if (rect) sequence.SetLink([rect] { return rect != nullptr; });
    return sequence;
}

}  // namespace

Sequence FeedbackAnimation::AnimateFeedbackMessage(const FeedbackMessageAnimationModel& model) { return BuildRibbon(model, nullptr); }

Sequence FeedbackAnimation::AnimateGoldenFeedbackMessage(const GoldenFeedbackMessageAnimationModel& model) {
    return BuildRibbon(model, &model);
}

Sequence FeedbackAnimation::AnimateMinigameStageCompleteFeedback(const FeedbackMessageAnimationModel& model) {
    return BuildRibbon(model, nullptr);
}

Sequence FeedbackAnimation::AnimateGoldenFeedbackMessageMinigameEnd(const GoldenFeedbackMessageAnimationModel& model) {
    return BuildRibbon(model, &model);
}

}  // namespace Game
