#pragma once

#include <memory>

#include "game/presentation/AnimationPreset.h"
#include "game/ui/rewards/BaseRewardView.h"
#include "platform/engine/Component.h"

namespace Game {

// A no-ads reward: the language-neutral or the English "no ads" art, icon and halo in DarkPrimary,
// the background LightHighContrastPrimary at Alpha60 and the amount hidden (fully transparent); it
// animates with the no-ads appearance and has no variant without the amount's delay.
class NoAdRewardView final : public Platform::Engine::Cloneable<NoAdRewardView, BaseRewardView> {
public:
    void SetReward(const BaseRewardModel& model) override;
    void AnimateReward() override;
    Platform::Engine::RectTransform* GetRewardParent() override { return rewardRectTransform; }
    std::shared_ptr<BaseRewardViewAnimationModel> GetAnimationModel() override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Image* noAdIconImage = nullptr;
    Platform::Engine::Image* noAdBackgroundImage = nullptr;
    Platform::Engine::Image* noAdHaloImage = nullptr;
    AnimationPreset moveInAnimationPreset;
    std::shared_ptr<Platform::Engine::Sprite> engNoAdsSprite;
    std::shared_ptr<Platform::Engine::Sprite> universalNoAdsSprite;
};

}  // namespace Game
