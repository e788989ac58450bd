#pragma once

#include "game/presentation/BaseAnimation.h"

namespace Platform::Tween { class Sequence; }

namespace Game {

struct BaseRewardAnimationModel;

// The blocks the reward item animations share. An item comes in as its icon rises 35 units into
// place while it fades in and grows, the glow behind it fades in, the amount text fades in and rises
// 7 units a moment later, and the icon then floats gently while it is on screen. Each operation of
// a subclass stores a copy of its model as the animation's model and returns its sequence (already
// scheduled); the steps run on the copies, so the animation object may go at once. From-values are
// written when a block is built; the moves and fades take the curve of the model's
// `rewardMoveInPreset` (its named ease without a curve). Main thread only.
class BaseRewardAnimation : public BaseUIAnimation {
public:
    static constexpr float APPEAR_RISE = 35.0f;
    static constexpr float COUNT_RISE = 7.0f;

    // The base on-start of the stored model: the reward's rectangle 12 units down, the icon and the
    // amount text at alpha 0.
    void BaseRewardAnimationOnStartCallback();
    static void BaseRewardOnStart(const BaseRewardAnimationModel& model);
    // The icon from 35 units below into place (0.75 s), its alpha to 1 (1 s), its scale from 0.6
    // (0.5 s), the glow's alpha to 0.4 (0.75 s, Linear); the idle at 1 s.
    static Platform::Tween::Sequence AnimateBaseRewardAppear(const BaseRewardAnimationModel& model);
    // The icon's y to targetYPosition - 3 over 1.5 s, then between that and targetYPosition + 3
    // every 3 s (InOutSine), without end; stopping the sequence stops it.
    static Platform::Tween::Sequence AnimateBaseRewardIdle(const BaseRewardAnimationModel& model, float targetYPosition);
    // The amount text from alpha 0 to 1 over 0.25 s (Linear) while it rises 7 units over 0.4 s.
    static Platform::Tween::Sequence AnimateRewardCount(const BaseRewardAnimationModel& model);
};

}  // namespace Game
