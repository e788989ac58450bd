#pragma once

#include "game/animations/BaseRewardAnimation.h"

namespace Game {

struct NoAdsV2RewardAnimationModel;

// The second no-ads reward's appearance: its on-start as a callback at 0 (the group's rectangle 8
// units down, the group and the description at alpha 0); after 0.45 s the main block (the rectangle
// rises 35 units into place, fades in and grows from half its size, settles 2 units at 1 s and at
// 2.5 s starts a free-standing endless 8-unit bob, which outlives the returned sequence); the
// description block at 1.1 s only when the model has text (it fades in over 1 s after 0.55 s while it
// rises 7 units into place).
class NoAdsV2RewardAnimation final : public BaseRewardAnimation {
public:
    Platform::Tween::Sequence AnimateNoAdsV2RewardAppear(const NoAdsV2RewardAnimationModel& model);

    static void NoAdsV2AnimationOnStartCallback(const NoAdsV2RewardAnimationModel& model);
    static Platform::Tween::Sequence AnimateMainReward(const NoAdsV2RewardAnimationModel& model);
    static Platform::Tween::Sequence AnimateDescriptionText(const NoAdsV2RewardAnimationModel& model);
};

}  // namespace Game
