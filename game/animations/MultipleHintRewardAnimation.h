#pragma once

#include "game/animations/BaseRewardAnimation.h"

namespace Game {

struct MultipleHintRewardAnimationModel;

// The multiple-hint reward's appearance: the reward's group and amount text hidden at the call; after
// a pause of 0.45 s the reward rectangle rises 35 units into place, grows from 0.6 and fades in with
// its glow, then floats 2 units about its place without end (inside the sequence); the count block
// at 1.1 s. AnimateHintRewardNoTextDelay pauses 0.1 s and starts the count at 0.1 s.
class MultipleHintRewardAnimation final : public BaseRewardAnimation {
public:
    Platform::Tween::Sequence AnimateHintReward(const MultipleHintRewardAnimationModel& model);
    Platform::Tween::Sequence AnimateHintRewardNoTextDelay(const MultipleHintRewardAnimationModel& model);

    static void SetInitialValues(const MultipleHintRewardAnimationModel& model);
    static Platform::Tween::Sequence AnimateMultipleHintRewardAppear(const MultipleHintRewardAnimationModel& model);
    static Platform::Tween::Sequence AnimateMultipleHintRewardIdle(const MultipleHintRewardAnimationModel& model);

private:
    Platform::Tween::Sequence Build(const MultipleHintRewardAnimationModel& model, float pause, float countAt);
};

}  // namespace Game
