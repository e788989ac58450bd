// The stand-ins of the reward appearances share one timeline: the reward rises into its place and
// fades in, and its amount (or description) fades in after a delay.
#include <functional>

#include "game/animations/CoinRewardAnimation.h"
#include "game/animations/HintRewardAnimation.h"
#include "game/animations/MultipleHintRewardAnimation.h"
#include "game/animations/NoAdsRewardAnimation.h"
#include "game/animations/NoAdsV2RewardAnimation.h"
#include "game/animations/RewardAnimationModels.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Platform::Engine::CanvasGroup;
using Platform::Engine::Graphic;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;
using Platform::Tween::Sequence;

constexpr float REWARD_RISE = 20.0f;
constexpr float TEXT_DELAY = 0.5f;
constexpr float NO_TEXT_DELAY = 0.1f;
constexpr float TEXT_FADE = 0.25f;

void SetRewardGraphicAlpha(Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    Platform::Engine::Color color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

// `group` (when there is one) fades in with the rise; the rise takes the preset's duration (0.5 s
// when it has none); `text` (when there is one) fades in after `textDelay`.
Sequence RewardAppear(const BaseRewardAnimationModel& model, RectTransform* moved, CanvasGroup* group, Graphic* text,
                      float textDelay) {
    const ObjectRef<RectTransform> rect(moved);
    const ObjectRef<CanvasGroup> fade(group);
    const ObjectRef<Graphic> label(text);
    const float duration = model.rewardMoveInPreset.duration > 0 ? model.rewardMoveInPreset.duration : 0.5f;
    Sequence sequence = Platform::Tween::NewSequence();
    if (rect) {
        const Vector2 place = rect->AnchoredPosition();
        rect->SetAnchoredPosition({place.x, place.y - REWARD_RISE});
        sequence.Insert(0, Platform::Tween::Value<float>(place.y - REWARD_RISE, place.y, duration, [rect](const float& y) {
                               if (!rect) return;
                               rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
                           }).SetEase(model.rewardMoveInPreset.ease));
    }
    if (fade) {
        fade->SetAlpha(0);
        sequence.Insert(0, Platform::Tween::Value<float>(0, 1, duration, [fade](const float& a) {
                               if (fade) fade->SetAlpha(a);
                           }));
    }
    if (label) {
        SetRewardGraphicAlpha(label.Get(), 0);
        sequence.Insert(textDelay, Platform::Tween::Value<float>(0, 1, TEXT_FADE, [label](const float& a) {
                                       SetRewardGraphicAlpha(label.Get(), a);
                                   }));
    }
    if (rect) sequence.SetLink([rect] { return rect != nullptr; });
    return sequence;
}

}  // namespace

Sequence CoinRewardAnimation::AnimateCoinReward(const CoinRewardAnimationModel& model) {
    return RewardAppear(model, model.rewardRt, model.rewardCg, model.rewardCountText, TEXT_DELAY);
}
Sequence CoinRewardAnimation::AnimateCoinRewardNoTextDelay(const CoinRewardAnimationModel& model) {
    return RewardAppear(model, model.rewardRt, model.rewardCg, model.rewardCountText, NO_TEXT_DELAY);
}

Sequence HintRewardAnimation::AnimateHintReward(const HintRewardAnimationModel& model) {
    return RewardAppear(model, model.rewardRt, nullptr, model.rewardCountText, TEXT_DELAY);
}
Sequence HintRewardAnimation::AnimateHintRewardNoTextDelay(const HintRewardAnimationModel& model) {
    return RewardAppear(model, model.rewardRt, nullptr, model.rewardCountText, NO_TEXT_DELAY);
}

Sequence MultipleHintRewardAnimation::AnimateHintReward(const MultipleHintRewardAnimationModel& model) {
    return RewardAppear(model, model.rewardRt, model.rewardCanvasGroup, model.rewardCountText, TEXT_DELAY);
}
Sequence MultipleHintRewardAnimation::AnimateHintRewardNoTextDelay(const MultipleHintRewardAnimationModel& model) {
    return RewardAppear(model, model.rewardRt, model.rewardCanvasGroup, model.rewardCountText, NO_TEXT_DELAY);
}

Sequence NoAdsRewardAnimation::AnimateNoAdsRewardAppear(const NoAdsRewardAnimationModel& model) {
    return RewardAppear(model, model.rewardRt, nullptr, model.hasText ? model.rewardCountText : nullptr, TEXT_DELAY);
}

Sequence NoAdsV2RewardAnimation::AnimateNoAdsV2RewardAppear(const NoAdsV2RewardAnimationModel& model) {
    return RewardAppear(model, model.rewardRt, model.canvasGroup, model.hasText ? model.descriptionText : nullptr,
                        TEXT_DELAY);
}

}  // namespace Game
