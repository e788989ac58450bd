#pragma once

#include "game/presentation/AnimationPreset.h"
#include "game/ui/rewards/BaseRewardView.h"
#include "platform/engine/Component.h"

namespace Game {

struct HintRewardAnimationModel;

// A hint reward: each animation starts by writing "x" before the amount (so a second call reads
// "xx3"), then plays the hint's appearance.
class HintRewardView final : public Platform::Engine::Cloneable<HintRewardView, BaseRewardView> {
public:
    void AnimateReward() override;
    void AnimateRewardNoTextDelay() override;
    std::shared_ptr<BaseRewardViewAnimationModel> GetAnimationModel() override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Image* animatedGlowImage = nullptr;
    AnimationPreset hintAnimationPreset;

private:
    HintRewardAnimationModel Model() const;
};

}  // namespace Game
