#pragma once

#include <memory>
#include <string>

#include "game/presentation/AnimationPreset.h"
#include "game/ui/rewards/BaseRewardView.h"
#include "game/ui/rewards/NoAdV2PopupSprites.h"
#include "platform/engine/Component.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine { class CanvasGroup; }

namespace Game {

// The second no-ads reward: four icon layers from the sprite set (language-neutral or English), the
// icon background LightPrimaryContainer at Alpha5. A reward of "30" is the timed offer's month: only
// then the description shows, reading "NoAdsMonthlyClaimDesc" with "$" replaced by the month and "@"
// by the day of the game clock's now plus 30 days, written in the current language's culture. It
// animates with the second no-ads appearance, keeps that sequence and stops it when disabled; it has
// no variant without the amount's delay. The culture is the language service's, found in the
// project context.
class NoAdV2RewardView final : public Platform::Engine::Cloneable<NoAdV2RewardView, BaseRewardView> {
public:
    static constexpr const char* TIMED_OFFER_AMOUNT = "30";
    static constexpr const char* DESCRIPTION_KEY = "NoAdsMonthlyClaimDesc";
    static constexpr int TIMED_OFFER_DAYS = 30;

    void SetReward(const BaseRewardModel& model) override;
    void AnimateReward() override;
    Platform::Engine::RectTransform* GetRewardParent() override { return rewardRectTransform; }
    std::shared_ptr<BaseRewardViewAnimationModel> GetAnimationModel() override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    bool IsTimedOffer() const { return _isTimedOffer; }

    Platform::Engine::CanvasGroup* canvasGroup = nullptr;
    AnimationPreset moveInAnimationPreset;
    Platform::Engine::Text* descriptionText = nullptr;
    Platform::Engine::Image* iconLayer0 = nullptr;
    Platform::Engine::Image* iconLayer1 = nullptr;
    Platform::Engine::Image* iconLayer2 = nullptr;
    Platform::Engine::Image* iconLayer3 = nullptr;
    Platform::Engine::Image* iconBG = nullptr;
    std::shared_ptr<NoAdV2PopupSprites> spriteConfig;

protected:
    void OnDisable() override;

private:
    bool _isTimedOffer = false;
    Platform::Tween::Sequence _activeRewardTween;
};

}  // namespace Game
