#pragma once

#include "game/animations/BaseRewardAnimation.h"

namespace Game {

struct NoAdsRewardAnimationModel;

// The no-ads reward's appearance: the base on-start as a callback at 0 and, together with it, the
// base appear (with its idle) and the background and halo fading from 0 to their own alphas over
// 1 s; the count block only when the model has text (else the amount text stays at alpha 0).
class NoAdsRewardAnimation final : public BaseRewardAnimation {
public:
    Platform::Tween::Sequence AnimateNoAdsRewardAppear(const NoAdsRewardAnimationModel& model);
};

}  // namespace Game
