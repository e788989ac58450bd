#pragma once

#include "game/animations/BaseRewardAnimation.h"

namespace Game {

struct CoinRewardAnimationModel;

// The coin reward's appearance. The on-start runs at the call (the reward 8 units down, the amount
// text hidden, the coin shown, its group hidden); after a pause of 0.45 s the coin rises 35 units
// into place, grows from half its size and fades in with its glow, its shine sweeps
// "_Specular_Offset" from 1.5 to -1.5 at 0.35 s, it settles 2 units at 1.35 s, and at 2.85 s three
// free-standing endless tweens start (the coin bobs 4 units, the animated glow turns 60 degrees and
// brightens by 0.25), which outlive the returned sequence until their objects go. The amount text's
// count block starts at 1.1 s. AnimateCoinRewardNoTextDelay pauses 0.1 s and starts the count at
// 0.1 s.
class CoinRewardAnimation final : public BaseRewardAnimation {
public:
    static constexpr float SHINE_FROM = 1.5f;
    static constexpr float SHINE_TO = -1.5f;
    static constexpr const char* SHINE_PROPERTY = "_Specular_Offset";

    Platform::Tween::Sequence AnimateCoinReward(const CoinRewardAnimationModel& model);
    Platform::Tween::Sequence AnimateCoinRewardNoTextDelay(const CoinRewardAnimationModel& model);

    static void CoinRewardAnimationOnStartCallback(const CoinRewardAnimationModel& model);
    static Platform::Tween::Sequence AnimateCoinRewardAppear(const CoinRewardAnimationModel& model);

private:
    Platform::Tween::Sequence Build(const CoinRewardAnimationModel& model, float pause, float countAt);
};

}  // namespace Game
