// Stand-in: plays the in-game rewarded button's intro, idle loop and outro with their effects (comes with the feature animations)
#pragma once

#include <functional>

#include "game/animations/InGameRewardedAnimationModel.h"
#include "platform/tween/Sequence.h"

namespace Game {

// Stand-in of the in-game rewarded button's animations, one per button view. The intro makes the
// canvas group opaque and scales the background and the front icon in from 0 (the intro preset's
// duration and ease, 0.6 s without one) and the back icon down from 1.3 over 0.75 s; the outro
// scales the back icon to 1.3 and the background and front icon to 0 at 2.5 times the intro's speed
// and fades the canvas group out. Each calls `onComplete` at its end and completes the other's
// running sequence first. The idle loop and the effects come with the feature animations.
class InGameRewardedAnimation {
public:
    static constexpr float DEFAULT_INTRO_SECONDS = 0.6f;
    static constexpr float BACK_ICON_SECONDS = 0.75f;
    static constexpr float BACK_ICON_SCALE = 1.3f;
    static constexpr float OUTRO_SPEED = 2.5f;

    void AnimateInGameRewardedButtonIntro(const InGameRewardedAnimationModel& model, std::function<void()> onComplete);
    void AnimateInGameRewardedButtonOutro(const InGameRewardedAnimationModel& model, std::function<void()> onComplete);

    const Platform::Tween::Sequence& Running() const { return _sequence; }

private:
    Platform::Tween::Sequence _sequence;
};

}  // namespace Game
