#include "game/animations/InGameRewardedAnimation.h"

#include <utility>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
namespace Tween = Platform::Tween;

Tween::Tweener ScaleFromTo(RectTransform* rect, float from, float to, float seconds) {
    const ObjectRef<RectTransform> ref(rect);
    if (ref) ref.Get()->SetLocalScale({from, from, 1});
    return Tween::Value<float>(from, to, seconds, [ref](const float& scale) {
        if (ref) ref.Get()->SetLocalScale({scale, scale, 1});
    });
}

float ScaleOf(const RectTransform* rect, float otherwise) { return rect != nullptr ? rect->LocalScale().x : otherwise; }

}  // namespace

void InGameRewardedAnimation::AnimateInGameRewardedButtonIntro(const InGameRewardedAnimationModel& model,
                                                               std::function<void()> onComplete) {
    _sequence.Complete();
    if (model.SelfCanvasGroup != nullptr) model.SelfCanvasGroup->SetAlpha(1);
    const float seconds =
        model.IntroAnimationPreset.duration > 0 ? model.IntroAnimationPreset.duration : DEFAULT_INTRO_SECONDS;
    _sequence = Tween::NewSequence();
    _sequence.Join(ScaleFromTo(model.BackgroundRt, 0, 1, seconds).SetEase(model.IntroAnimationPreset.ease));
    _sequence.Join(ScaleFromTo(model.FrontImageRt, 0, 1, seconds).SetEase(model.IntroAnimationPreset.ease));
    _sequence.Join(ScaleFromTo(model.BackImageRt, BACK_ICON_SCALE, 1, BACK_ICON_SECONDS).SetEase(Tween::Ease::OutSine));
    _sequence.OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

void InGameRewardedAnimation::AnimateInGameRewardedButtonOutro(const InGameRewardedAnimationModel& model,
                                                               std::function<void()> onComplete) {
    _sequence.Complete();
    const float seconds = BACK_ICON_SECONDS / OUTRO_SPEED;
    _sequence = Tween::NewSequence();
    _sequence.Join(ScaleFromTo(model.BackImageRt, ScaleOf(model.BackImageRt, 1), BACK_ICON_SCALE, seconds));
    _sequence.Join(ScaleFromTo(model.BackgroundRt, ScaleOf(model.BackgroundRt, 1), 0, seconds));
    _sequence.Join(ScaleFromTo(model.FrontImageRt, ScaleOf(model.FrontImageRt, 1), 0, seconds));
    const ObjectRef<Platform::Engine::CanvasGroup> group(model.SelfCanvasGroup);
    _sequence.Join(Tween::Value<float>(group ? group.Get()->Alpha() : 1.0f, 0.0f, seconds, [group](const float& alpha) {
        if (group) group.Get()->SetAlpha(alpha);
    }));
    _sequence.OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

}  // namespace Game
