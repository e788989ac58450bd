#pragma once

#include "game/presentation/AnimationPreset.h"
#include "game/ui/rewards/BaseRewardView.h"
#include "platform/engine/Component.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine { class CanvasGroup; }

namespace Game {

struct CoinRewardAnimationModel;

// A coin reward: the amount in DarkHighContrastPrimary and the coin's appearance, whose sequence the
// view keeps and stops when it is disabled.
class CoinRewardView final : public Platform::Engine::Cloneable<CoinRewardView, BaseRewardView> {
public:
    void SetReward(const BaseRewardModel& model) override;
    void AnimateReward() override;
    void AnimateRewardNoTextDelay() override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    AnimationPreset moveInAnimationPreset;
    Platform::Engine::CanvasGroup* rewardCg = nullptr;
    Platform::Engine::RectTransform* animatedGlowRt = nullptr;
    Platform::Engine::Image* animatedGlowImage = nullptr;

protected:
    void OnDisable() override;

private:
    CoinRewardAnimationModel Model() const;

    Platform::Tween::Sequence _sequence;
};

}  // namespace Game
