#pragma once

#include "game/ui/rewards/BaseRewardView.h"
#include "platform/engine/Component.h"

namespace Game {

// A daily-progress reward: the base view, with an animation model of its own kind.
class DailyProgressRewardView final : public Platform::Engine::Cloneable<DailyProgressRewardView, BaseRewardView> {
public:
    std::shared_ptr<BaseRewardViewAnimationModel> GetAnimationModel() override;
};

}  // namespace Game
