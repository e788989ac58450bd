/*
 * Counts open recordings, and recording is on while the count is above zero.
 */
#include "game/animations/AnimationRecording.h"

namespace Game {
namespace {

int theAnimationRecorders = 0;

}  // namespace

bool AnimationRecording::IsOn() { return theAnimationRecorders > 0; }

void AnimationRecording::Begin() { ++theAnimationRecorders; }

void AnimationRecording::End() {
    // A surplus End is ignored, so the count never goes negative.
    if (theAnimationRecorders > 0) --theAnimationRecorders;
}

}  // namespace Game
