// Stand-in: plays the coin reward's appearance, with or without the amount's delay (comes with the feature animations)
#pragma once

namespace Platform::Tween { class Sequence; }

namespace Game {

struct CoinRewardAnimationModel;

// Stand-in of the coin reward's appearance, as far as the reward views use it: the reward rises 20 units into its place
// with the move-in preset's ease and fades in over its duration; the amount text fades in after
// 0.5 s (AnimateCoinRewardNoTextDelay: after 0.1 s). The returned sequence belongs to the caller and stops writing once the
// reward's rectangle is gone. The glows and particles come with the feature animations.
class CoinRewardAnimation {
public:
    Platform::Tween::Sequence AnimateCoinReward(const CoinRewardAnimationModel& model);
    Platform::Tween::Sequence AnimateCoinRewardNoTextDelay(const CoinRewardAnimationModel& model);
};

}  // namespace Game
