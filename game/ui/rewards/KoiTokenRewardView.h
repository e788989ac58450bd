#pragma once

#include "game/ui/rewards/BaseRewardView.h"
#include "platform/engine/Component.h"

namespace Game {

// A koi-token reward: the icon sized for its kind; animating only writes "x" before the amount.
class KoiTokenRewardView final : public Platform::Engine::Cloneable<KoiTokenRewardView, BaseRewardView> {
public:
    void SetReward(const BaseRewardModel& model) override;
    void AnimateReward() override { AddCountMark(); }
    void AnimateRewardNoTextDelay() override { AddCountMark(); }
};

}  // namespace Game
