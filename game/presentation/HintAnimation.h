// Stand-in: flies a hint to the board's rewarded tile along its curve, with particles (comes with the presentation)
#pragma once

#include "game/presentation/HintAnimationModel.h"
#include "platform/tween/Tween.h"

namespace Game {

// Stand-in of the hint animations, as far as the board's rewarded tile uses them: after
// REVEAL_SECONDS the rewarded button is hidden and reset, the model's callback runs and the cell
// shows its letter (Cell::HintUsed). The flight, its curve and the particles come with the
// presentation layer. Made by the board view on first use; a reveal still under way is dropped
// with it.
class HintAnimation {
public:
    static constexpr float REVEAL_SECONDS = 0.5f;

    ~HintAnimation() { reveal_.Kill(); }

    void AnimateTileRewardedHintAnimation(const HintAnimationModel& model);

private:
    Platform::Tween::Tween reveal_;
};

}  // namespace Game
