/*
 * Builds a timed wait: the sequence's sole step is an interval, so an inPreset duration of 0.4
 * lasts 0.4 s.
 */
#include "game/animations/LastLevelPopupAnimation.h"

#include "game/animations/LastLevelPopupAnimationModel.h"
#include "platform/tween/Tweens.h"

namespace Game {

Platform::Tween::Sequence LastLevelPopupAnimation::PlayAnimation(const LastLevelPopupAnimationModel& model) {
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendInterval(model.inPreset.duration);
    return sequence;
}

}  // namespace Game
