/*
 * Builds the timelines of feedback messages: a plain one that rises, drifts and leaves, and three
 * golden ones that share a start, an entrance and an exit. Each golden method first notes the
 * resting values, then lets the start step overwrite them, then inserts its own movement and the
 * shared steps. Times after the initial wait scale with the model's wait duration, while the
 * ripple pulse runs in fixed seconds. The latest model is kept in members, and the golden start
 * callback holds its own reference to it.
 */
#include "game/animations/FeedbackAnimation.h"

#include <functional>
#include <memory>

#include "framework/listeners/Listener.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "game/presentation/PresentationTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/CanvasGroup.h"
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
namespace PT = PresentationTweens;

// Runs an optional callback through the listener tools as a one-entry list labelled with the given
// name. An empty callback is skipped before any list is built.
void RibbonSafeRun(const std::function<void()>& callback, const char* name) {
    if (!callback) return;
    Lanmere::Tandrel::Tools::SafeInvoke(
        Lanmere::Tandrel::ListenerList<void()>(Lanmere::Tandrel::Listener<void()>::FromCallable(callback, name)));
}

void RibbonAlphaNow(Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    auto color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

// A missing graphic counts as alpha 0, so callers can read resting alphas without checking for
// null first.
float RibbonAlphaOf(const Graphic* graphic) { return graphic != nullptr ? graphic->GetColor().a : 0.0f; }

Tweener RibbonFade(Graphic* graphic, float to, float seconds, Ease ease) { return PT::GraphicAlpha(graphic, to, seconds).SetEase(ease); }

Tweener RibbonLocalY(RectTransform* rect, float to, float seconds, Ease ease) { return PT::LocalY(rect, to, seconds).SetEase(ease); }

Tweener RibbonScale(RectTransform* rect, Vector3 to, float seconds, Ease ease) {
    return PT::LocalScale(rect, to, seconds).SetEase(ease);
}

float LocalYOf(const RectTransform* rect) { return rect != nullptr ? rect->LocalPosition().y : 0.0f; }

// Drives the multiplier through a reference that is tested at each step, so a step that comes
// after the image has gone does nothing.
Tweener RibbonPpu(Platform::Engine::Image* image, float from, float to, float seconds) {
    ObjectRef<Platform::Engine::Image> ref(image);
    return Platform::Tween::Value<float>(from, to, seconds, [ref](const float& value) {
        if (ref) ref.Get()->SetPixelsPerUnitMultiplier(value);
    });
}

// Both the getter and the setter test the reference: without a rect the size reads as zero and
// writes are dropped.
Tweener RibbonSize(RectTransform* rect, Vector2 to, float seconds) {
    ObjectRef<RectTransform> ref(rect);
    return Platform::Tween::To<Vector2>([ref] { return ref ? ref.Get()->SizeDelta() : Vector2{}; },
                                        [ref](const Vector2& size) {
                                            if (ref) ref.Get()->SetSizeDelta(size);
                                        },
                                        to, seconds);
}

// What a golden timeline returns its parts to: the panel's scale and the glow's alpha at the call.
struct GoldenRest {
    // Full scale is the fallback when the model has no panel.
    Vector3 scale{1, 1, 1};
    float glow = 0;
};

// Must run before GoldenStart, which shrinks the panel to 0.85 and clears the glow; taken later,
// those start values would be mistaken for the resting ones.
GoldenRest GoldenRestOf(const GoldenFeedbackAnimationModel& model) {
    GoldenRest rest;
    if (model.popupRect != nullptr) rest.scale = model.popupRect->LocalScale();
    rest.glow = RibbonAlphaOf(model.glowImage);
    return rest;
}

// The steps the golden timelines share after their start, in wait durations D from the start's
// end: the panel back to its scale and the glow to its alpha over `in`, the group to 1 over
// `groupIn`; from `out` the panel to 1.05 and the group to 0 over `outFor`; complete at `complete`.
struct GoldenTimes {
    // All five are multiples of D, not seconds. The entrance has to end by `out`, since both
    // phases tween the same panel scale and group alpha.
    float in;
    float groupIn;
    float out;
    float outFor;
    // Each caller passes out + outFor here, so completion is reported just as the fade-out ends.
    float complete;
};

// Inserts the shared entrance, exit and completion into a sequence that GoldenStart has already
// begun. Every position is offset by START_WAIT, so the fractions count from the end of that wait.
void GoldenInAndOut(Sequence& sequence, const GoldenFeedbackAnimationModel& model, const GoldenRest& rest,
                    const GoldenTimes& times) {
    RectTransform* panel = model.popupRect;
    const float d = model.toastMessageWaitDuration;
    const float t = FeedbackAnimation::START_WAIT;
    sequence.Insert(t, RibbonScale(panel, rest.scale, times.in * d, Ease::OutSine));
    sequence.Insert(t, RibbonFade(model.glowImage, rest.glow, times.in * d, Ease::InSine));
    if (model.selfCanvasGroup != nullptr) {
        sequence.Insert(t, PT::GroupAlpha(model.selfCanvasGroup, 1, times.groupIn * d).SetEase(Ease::OutSine));
    }
    const float out = t + times.out * d;
    sequence.Insert(out, RibbonScale(panel, {1.05f, 1.05f, 1.05f}, times.outFor * d, Ease::OutSine));
    if (model.selfCanvasGroup != nullptr) {
        sequence.Insert(out, PT::GroupAlpha(model.selfCanvasGroup, 0, times.outFor * d).SetEase(Ease::InSine));
    }
    // The callback is copied into the lambda because `model` is only a reference and may be gone
    // when the sequence gets here.
    sequence.InsertCallback(t + times.complete * d, [done = model.onCompleteCallback] { RibbonSafeRun(done, "FeedbackComplete"); });
}

}  // namespace

// The text and background are hidden at once and fade in after the wait, while the panel moves in
// three joined legs. With D = 2 and times counted from the end of the wait, it rises until 0.7 s,
// drifts until 1.6 s and leaves until 2 s, when completion is called.
Sequence FeedbackAnimation::AnimateFeedbackMessage(const FeedbackAnimationModel& model) {
    model_ = std::make_shared<FeedbackAnimationModel>(model);
    // A plain message has no golden model, so the one from an earlier golden message is released.
    golden_.reset();
    const float d = model.toastMessageWaitDuration;
    RectTransform* panel = model.popupRect;
    const float y0 = LocalYOf(panel);
    // Both alphas are taken before the two calls below clear them, as they are the fade-in
    // targets.
    const float textAlpha = RibbonAlphaOf(model.feedbackText);
    const float bgAlpha = RibbonAlphaOf(model.feedbackBg);
    RibbonAlphaNow(model.feedbackText, 0);
    RibbonAlphaNow(model.feedbackBg, 0);

    const float rise = START_WAIT;
    const float drift = rise + 0.35f * d;
    const float out = rise + 0.8f * d;
    Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendInterval(START_WAIT);
    sequence.InsertCallback(rise, [start = model.startCallback, sound = model.soundAction] {
        RibbonSafeRun(start, "FeedbackStart");
        RibbonSafeRun(sound, "FeedbackSound");
    });
    sequence.Insert(rise, RibbonLocalY(panel, y0 + model.yOffset, 0.35f * d, Ease::OutSine));
    sequence.Insert(rise, RibbonFade(model.feedbackText, textAlpha, 0.21f * d, Ease::OutSine));
    sequence.Insert(rise, RibbonFade(model.feedbackBg, bgAlpha, 0.21f * d, Ease::OutSine));
    // The drift lasts 0.45 D because it fills the gap between the rise's end at 0.35 D and the
    // exit at 0.8 D. It sinks by 1 unit, and the exit then climbs 10 from there to +9.
    sequence.Insert(drift, RibbonLocalY(panel, y0 + model.yOffset - 1, 0.45f * d, Ease::InOutSine));
    sequence.Insert(out, RibbonLocalY(panel, y0 + model.yOffset + 9, 0.2f * d, Ease::OutSine));
    sequence.Insert(out, RibbonFade(model.feedbackText, 0, 0.2f * d, Ease::InSine));
    sequence.Insert(out, RibbonFade(model.feedbackBg, 0, 0.2f * d, Ease::InSine));
    sequence.InsertCallback(rise + d, [done = model.onCompleteCallback] { RibbonSafeRun(done, "FeedbackComplete"); });
    return sequence;
}

// Puts the group, panel and glow in their hidden start state immediately, then returns a sequence
// holding the wait and the start callbacks. Callers insert their remaining steps into it.
Sequence FeedbackAnimation::GoldenStart(const GoldenFeedbackAnimationModel& model) {
    // Both members share one copy of the model, so the golden data can also be reached through the
    // plain pointer.
    model_ = golden_ = std::make_shared<GoldenFeedbackAnimationModel>(model);
    if (model.selfCanvasGroup != nullptr) model.selfCanvasGroup->SetAlpha(0);
    if (model.popupRect != nullptr) model.popupRect->SetLocalScale({0.85f, 0.85f, 0.85f});
    RibbonAlphaNow(model.glowImage, 0);
    Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendInterval(START_WAIT);
    // The lambda shares ownership of this copy, which therefore stays alive even if a later
    // message replaces or resets golden_.
    auto pulseModel = golden_;
    sequence.InsertCallback(START_WAIT, [pulseModel] {
        RibbonSafeRun(pulseModel->startCallback, "FeedbackStart");
        RibbonSafeRun(pulseModel->soundAction, "FeedbackSound");
        // The pulse builds a separate sequence that is not inserted here, so it neither lengthens
        // this timeline nor delays its completion.
        AnimateButtonPulse(*pulseModel);
    });
    return sequence;
}

Sequence FeedbackAnimation::AnimateGoldenFeedbackMessage(const GoldenFeedbackAnimationModel& model) {
    RectTransform* panel = model.popupRect;
    const GoldenRest rest = GoldenRestOf(model);
    const float y0 = LocalYOf(panel);
    Sequence sequence = GoldenStart(model);
    // With zero duration the panel jumps to its offset as the wait ends, while the group is still
    // at alpha 0, so the move is not seen.
    sequence.Insert(START_WAIT, RibbonLocalY(panel, y0 + model.yOffset, 0, Ease::Linear));
    // With D = 2 the panel settles over 0.7 s, starts leaving 1.6 s after the wait and completes
    // at 2 s.
    GoldenInAndOut(sequence, model, rest, {0.35f, 0.21f, 0.8f, 0.2f, 1.0f});
    return sequence;
}

Sequence FeedbackAnimation::AnimateGoldenFeedbackMessageMinigameEnd(const GoldenFeedbackAnimationModel& model) {
    RectTransform* panel = model.popupRect;
    const float d = model.toastMessageWaitDuration;
    const GoldenRest rest = GoldenRestOf(model);
    const float y0 = LocalYOf(panel);
    Sequence sequence = GoldenStart(model);
    // The climb is a fixed 50 units instead of the model's offset, and takes 0.5 D, the same time
    // as the scale-in.
    sequence.Insert(START_WAIT, PT::LocalY(panel, y0 + 50, 0.5f * d));
    // This message outlasts its wait duration: with D = 2 it starts leaving at 3 s and completes
    // at 3.7 s after the wait.
    GoldenInAndOut(sequence, model, rest, {0.5f, 0.3f, 1.5f, 0.35f, 1.85f});
    return sequence;
}

// Here the parent background moves rather than the panel: it is dropped 50 units at once and
// slides back to its own height over 0.35 D after the wait.
Sequence FeedbackAnimation::AnimateMinigameStageCompleteFeedback(const GoldenFeedbackAnimationModel& model) {
    RectTransform* parent = model.parentBG;
    const float d = model.toastMessageWaitDuration;
    const GoldenRest rest = GoldenRestOf(model);
    const float b0 = LocalYOf(parent);
    if (parent != nullptr) {
        const Vector3 p = parent->LocalPosition();
        parent->SetLocalPosition({p.x, b0 - 50, p.z});
    }
    Sequence sequence = GoldenStart(model);
    sequence.Insert(START_WAIT, PT::LocalY(parent, b0, 0.35f * d));
    GoldenInAndOut(sequence, model, rest, {0.35f, 0.21f, 0.7f, 0.25f, 0.95f});
    return sequence;
}

// Grows, sharpens and fades the ripple after a 0.2 s delay. Size and multiplier are read at the
// call, so a 100 by 40 ripple grows to 118 by 58.
Sequence FeedbackAnimation::AnimateButtonPulse(const GoldenFeedbackAnimationModel& model) {
    Platform::Engine::Image* ripple = model.rippleImage;
    RectTransform* rect = ripple != nullptr ? ripple->GetRectTransform() : nullptr;
    const float p0 = ripple != nullptr ? ripple->PixelsPerUnitMultiplier() : 1.0f;
    const Vector2 size = rect != nullptr ? rect->SizeDelta() : Vector2{};
    ObjectRef<Platform::Engine::Image> rippleRef(ripple);
    Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendInterval(0.2f);
    sequence.InsertCallback(0.2f, [rippleRef] {
        if (rippleRef) rippleRef.Get()->GetGameObject().SetActive(true);
    });
    Tweener grow = RibbonSize(rect, {size.x + 18, size.y + 18}, 1.25f);
    // The model's curve is optional; without it the growth and the fade keep the tween's default
    // ease.
    if (model.scaleInCurve) grow.SetEase(model.scaleInCurve);
    sequence.Insert(0.2f, grow);
    sequence.Insert(0.2f, RibbonPpu(ripple, p0, 2.4f, 1.0f).SetEase(Ease::InOutCubic));
    Tweener fade = PT::GraphicAlpha(ripple, 0, 1.0f);
    if (model.scaleInCurve) fade.SetEase(model.scaleInCurve);
    // Starting 0.25 s after the growth and lasting 1 s, the fade ends together with it at 1.45 s.
    sequence.Insert(0.45f, fade);
    return sequence;
}

}  // namespace Game
