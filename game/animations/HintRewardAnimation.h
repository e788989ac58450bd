#pragma once

#include "game/animations/BaseRewardAnimation.h"

namespace Game {

struct HintRewardAnimationModel;

// The hint reward's appearance: the base on-start at 0, a pause of 0.45 s, the base appear (with its
// idle) from 0.45 s, and at 1.1 s the count block together with the animated glow's alpha rising
// by 0.4 over 4 s and back, without end. AnimateHintRewardNoTextDelay pauses 0.1 s and starts the
// count and the glow at 0.1 s.
class HintRewardAnimation final : public BaseRewardAnimation {
public:
    Platform::Tween::Sequence AnimateHintReward(const HintRewardAnimationModel& model);
    Platform::Tween::Sequence AnimateHintRewardNoTextDelay(const HintRewardAnimationModel& model);

private:
    Platform::Tween::Sequence Build(const HintRewardAnimationModel& model, float pause, float countAt);
};

}  // namespace Game
