/*
 * Turns a model of button parts into tween sequences for an intro, an outro and an endless idle
 * loop. Small helpers make single scale and alpha tweens that hold object references and test them
 * before each write; the class's methods lay these tweens on a timeline. Intro and outro share one
 * sequence handle, so starting either first completes what that handle still runs, while the idle
 * loop has its own. The intro belongs before the idle loop, since it stores the back icon's
 * resting alpha to which the loop returns.
 */
#include "game/animations/InGameRewardedAnimation.h"

#include <utility>

#include "framework/listeners/Listener.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "game/ui/colors/ColorHelper.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

using Platform::Engine::Image;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
namespace Tween = Platform::Tween;

// The idle scales are absolute, not factors on the current scale, so the loop expects parts that
// rest at scale 1.
constexpr float IDLE_BACK_SCALE = 1.08f;
constexpr float IDLE_BACK_ALPHA = 0.35f;
constexpr float IDLE_BACKGROUND_SCALE = 1.04f;
constexpr float IDLE_FRONT_SCALE = 1.05f;
constexpr float IDLE_SWELL_SECONDS = 3.0f;
constexpr float IDLE_BODY_SECONDS = 1.8f;
constexpr float IDLE_SETTLE_SECONDS = 1.8f;
constexpr float IDLE_STILL_SECONDS = 2.0f;

void SetRewardedScale(const ObjectRef<RectTransform>& rect, float scale) {
    if (rect) rect.Get()->SetLocalScale({scale, scale, 1});
}

// Writes `from` as soon as the tween is built, so the part already shows its start scale before
// the sequence takes its first step.
Tween::Tweener RewardedScaleFromTo(RectTransform* rect, float from, float to, float seconds) {
    const ObjectRef<RectTransform> ref(rect);
    SetRewardedScale(ref, from);
    return Tween::Value<float>(from, to, seconds, [ref](const float& scale) { SetRewardedScale(ref, scale); });
}

// Has no fixed start: the getter supplies the current scale, so an outro that cuts into a
// half-done idle swell goes on from there without a jump. Reading x is enough, as the setter keeps
// x and y equal.
Tween::Tweener RewardedScaleTo(RectTransform* rect, float to, float seconds) {
    const ObjectRef<RectTransform> ref(rect);
    return Tween::To<float>([ref] { return ref ? ref.Get()->LocalScale().x : 1.0f; },
                            [ref](const float& scale) { SetRewardedScale(ref, scale); }, to, seconds);
}

void SetRewardedAlpha(const ObjectRef<Image>& image, float alpha) {
    if (image) image.Get()->SetColor(ColorHelper::SetAlpha01(image.Get()->GetColor(), alpha));
}

Tween::Tweener RewardedAlphaFromTo(Image* image, float from, float to, float seconds) {
    const ObjectRef<Image> ref(image);
    SetRewardedAlpha(ref, from);
    return Tween::Value<float>(from, to, seconds, [ref](const float& alpha) { SetRewardedAlpha(ref, alpha); });
}

Tween::Tweener RewardedAlphaTo(Image* image, float to, float seconds) {
    const ObjectRef<Image> ref(image);
    return Tween::To<float>([ref] { return ref ? ref.Get()->GetColor().a : 0.0f; },
                            [ref](const float& alpha) { SetRewardedAlpha(ref, alpha); }, to, seconds);
}

// A missing image counts as opaque. The value then only serves as the target of a fade whose
// setter skips the missing image.
float AlphaOf(const Image* image) { return image != nullptr ? image->GetColor().a : 1.0f; }

void InvokeRewardedSafely(const std::function<void()>& action, const char* name) {
    // An empty callback ends here, so the model or the caller may leave its own unset.
    if (!action) return;
    Lanmere::Tandrel::Tools::SafeInvoke(
        Lanmere::Tandrel::ListenerList<void()>(Lanmere::Tandrel::Listener<void()>::FromCallable(action, name)));
}

// The model's callback, then the caller's, each on its own so that a failing one stops neither.
std::function<void()> EndWith(const InGameRewardedAnimationModel& model, std::function<void()> onComplete) {
    // The model's callback is copied and the caller's moved in, so the sequence may finish after
    // the model is gone.
    return [own = model.onCompleteCallback, onComplete = std::move(onComplete)] {
        InvokeRewardedSafely(own, "InGameRewardedAnimationModelComplete");
        InvokeRewardedSafely(onComplete, "InGameRewardedAnimationComplete");
    };
}

}  // namespace

void InGameRewardedAnimation::AnimateInGameRewardedButtonIntro(const InGameRewardedAnimationModel& model,
                                                               std::function<void()> onComplete) {
    _sequence.Complete();
    // Must be read before the next line hides the icon. The other way round 0 would be stored, and
    // both the fade-in and the idle loop would end with an invisible icon.
    _initialCircleAlpha = AlphaOf(model.BackIconImage);
    SetRewardedAlpha(ObjectRef<Image>(model.BackIconImage), 0);
    // Also read early: the alpha helpers below write 0 to these images at once, while the sequence
    // is still being built.
    const float backgroundAlpha = AlphaOf(model.BackgroundImage);
    const float frontAlpha = AlphaOf(model.FrontIconImage);
    // A preset duration of zero or less counts as unset.
    const float seconds =
        model.IntroAnimationPreset.duration > 0 ? model.IntroAnimationPreset.duration : DEFAULT_INTRO_SECONDS;
    const Tween::Ease ease = model.IntroAnimationPreset.ease;
    const ObjectRef<Platform::Engine::CanvasGroup> group(model.SelfCanvasGroup);
    _sequence = Tween::NewSequence();
    // By the time the group turns opaque, the parts already hold their start scales and alphas, so
    // they do not flash up at full size.
    _sequence.InsertCallback(0, [group] {
        if (group) group.Get()->SetAlpha(1);
    });
    _sequence.Insert(0, RewardedScaleFromTo(model.BackgroundRt, 0, 1, seconds).SetEase(ease));
    _sequence.Insert(0, RewardedAlphaFromTo(model.BackgroundImage, 0, backgroundAlpha, ICON_FADE_SECONDS).SetEase(ease));
    _sequence.Insert(0, RewardedScaleFromTo(model.FrontImageRt, 0, 1, seconds).SetEase(ease));
    _sequence.Insert(0, RewardedAlphaFromTo(model.FrontIconImage, 0, frontAlpha, ICON_FADE_SECONDS).SetEase(ease));
    _sequence.Insert(0, RewardedScaleFromTo(model.BackImageRt, BACK_ICON_SCALE, 1, BACK_ICON_SECONDS)
                            .SetEase(Tween::Ease::OutSine));
    _sequence.Insert(0, RewardedAlphaFromTo(model.BackIconImage, 0, _initialCircleAlpha, BACK_ICON_SECONDS)
                            .SetEase(Tween::Ease::InSine));
    _sequence.OnComplete(EndWith(model, std::move(onComplete)));
}

void InGameRewardedAnimation::AnimateInGameRewardedButtonOutro(const InGameRewardedAnimationModel& model,
                                                               std::function<void()> onComplete) {
    // The idle loop drives the same scales and the same back icon alpha. Left running, it would
    // write against the outro.
    _activeIdleSequence.Kill();
    _sequence.Complete();
    const float seconds =
        model.IntroAnimationPreset.duration > 0 ? model.IntroAnimationPreset.duration : DEFAULT_INTRO_SECONDS;
    _sequence = Tween::NewSequence();
    _sequence.Insert(0, RewardedScaleTo(model.BackImageRt, BACK_ICON_SCALE, BACK_ICON_SECONDS).SetEase(Tween::Ease::InSine));
    _sequence.Insert(0, RewardedAlphaTo(model.BackIconImage, 0, BACK_ICON_SECONDS).SetEase(Tween::Ease::OutQuad));
    _sequence.Insert(OUTRO_SHRINK_AT, RewardedScaleTo(model.BackgroundRt, 0, seconds).SetEase(Tween::Ease::InSine));
    _sequence.Insert(OUTRO_SHRINK_AT, RewardedAlphaTo(model.BackgroundImage, 0, OUTRO_FADE_SECONDS));
    _sequence.Insert(OUTRO_SHRINK_AT, RewardedScaleTo(model.FrontImageRt, 0, seconds).SetEase(Tween::Ease::InSine));
    _sequence.Insert(OUTRO_SHRINK_AT, RewardedAlphaTo(model.FrontIconImage, 0, OUTRO_FADE_SECONDS));
    // Speeds up the timeline as a whole, offsets included. With the default duration the shrink
    // ends at 0.2 + 0.6 = 0.8 s, which plays in 0.8 / 2.5 = 0.32 s.
    _sequence.SetTimeScale(OUTRO_SPEED);
    _sequence.OnComplete(EndWith(model, std::move(onComplete)));
}

void InGameRewardedAnimation::AnimateInGameRewardedButtonIdle(const InGameRewardedAnimationModel& model) {
    _activeIdleSequence.Kill();
    // Until an intro has run this is the field's initial 1.
    const float rest = _initialCircleAlpha;
    // Adds one breath starting at `at`. The model is borrowed by reference, which works because
    // the lambda is called only within this method; the tweens keep object references instead.
    auto breath = [&model, rest](Tween::Sequence& loop, float at) {
        loop.Insert(at, RewardedScaleTo(model.BackImageRt, IDLE_BACK_SCALE, IDLE_SWELL_SECONDS).SetEase(Tween::Ease::InOutQuad));
        loop.Insert(at, RewardedAlphaTo(model.BackIconImage, IDLE_BACK_ALPHA, IDLE_SWELL_SECONDS).SetEase(Tween::Ease::InOutQuad));
        loop.Insert(at, RewardedScaleTo(model.BackgroundRt, IDLE_BACKGROUND_SCALE, IDLE_BODY_SECONDS).SetEase(Tween::Ease::InOutSine));
        loop.Insert(at, RewardedScaleTo(model.FrontImageRt, IDLE_FRONT_SCALE, IDLE_BODY_SECONDS).SetEase(Tween::Ease::InOutSine));
        // Background and front icon peak after 1.8 s and hold until the back icon peaks at 3 s;
        // then the parts settle together.
        const float settle = at + IDLE_SWELL_SECONDS;
        loop.Insert(settle, RewardedScaleTo(model.BackImageRt, 1, IDLE_SETTLE_SECONDS).SetEase(Tween::Ease::OutSine));
        loop.Insert(settle, RewardedScaleTo(model.BackgroundRt, 1, IDLE_SETTLE_SECONDS).SetEase(Tween::Ease::OutSine));
        loop.Insert(settle, RewardedScaleTo(model.FrontImageRt, 1, IDLE_SETTLE_SECONDS).SetEase(Tween::Ease::OutSine));
        loop.Insert(settle, RewardedAlphaTo(model.BackIconImage, rest, IDLE_SETTLE_SECONDS).SetEase(Tween::Ease::OutSine));
    };
    // One breath with its rest takes 3 + 1.8 + 2 = 6.8 s, so the second starts 2 s after the first
    // has settled at 4.8 s.
    const float block = IDLE_SWELL_SECONDS + IDLE_SETTLE_SECONDS + IDLE_STILL_SECONDS;
    _activeIdleSequence = Tween::NewSequence();
    breath(_activeIdleSequence, 0);
    breath(_activeIdleSequence, block);
    // The second breath ends at 6.8 + 4.8 = 11.6 s. The 2 + 13 = 15 s of stillness make one pass
    // 26.6 s long.
    _activeIdleSequence.AppendInterval(IDLE_STILL_SECONDS + IDLE_PAUSE_SECONDS);
    _activeIdleSequence.SetLoops(-1);
}

}  // namespace Game
