// Stand-in: plays the no-ads reward's appearance (comes with the feature animations)
#pragma once

namespace Platform::Tween { class Sequence; }

namespace Game {

struct NoAdsRewardAnimationModel;

// Stand-in of the no-ads reward's appearance, as far as its view uses it: the reward rises 20 units
// into its place with the move-in preset's ease and fades in over its duration, and its amount text
// comes in after 0.5 s only when the model has text. The halo and the background's pulse come with
// the feature animations.
class NoAdsRewardAnimation {
public:
    Platform::Tween::Sequence AnimateNoAdsRewardAppear(const NoAdsRewardAnimationModel& model);
};

}  // namespace Game
