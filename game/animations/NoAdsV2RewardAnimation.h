// Stand-in: plays the second no-ads reward's appearance (comes with the feature animations)
#pragma once

namespace Platform::Tween { class Sequence; }

namespace Game {

struct NoAdsV2RewardAnimationModel;

// Stand-in of the second no-ads reward's appearance, as far as its view uses it: the icon rises 20
// units into its place with the move-in preset's ease while the canvas group fades in over its
// duration; the description fades in after 0.5 s only when the model has text. The returned sequence
// belongs to the caller. The icon layers' own motion comes with the feature animations.
class NoAdsV2RewardAnimation {
public:
    Platform::Tween::Sequence AnimateNoAdsV2RewardAppear(const NoAdsV2RewardAnimationModel& model);
};

}  // namespace Game
