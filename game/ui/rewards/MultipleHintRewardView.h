#pragma once

#include "game/presentation/AnimationPreset.h"
#include "game/ui/rewards/BaseRewardView.h"
#include "platform/engine/Component.h"

namespace Platform::Engine { class CanvasGroup; }

namespace Game {

struct MultipleHintRewardAnimationModel;

// A multiple-hint reward: "x" before the amount at each animation, then the multiple hint's
// appearance.
class MultipleHintRewardView final : public Platform::Engine::Cloneable<MultipleHintRewardView, BaseRewardView> {
public:
    void AnimateReward() override;
    void AnimateRewardNoTextDelay() override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    AnimationPreset hintAnimationPreset;
    Platform::Engine::CanvasGroup* rewardCanvasGroup = nullptr;

private:
    MultipleHintRewardAnimationModel Model() const;
};

}  // namespace Game
