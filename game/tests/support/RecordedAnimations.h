#pragma once

#include "game/animations/AnimationRecording.h"

namespace Game::Tests {

// Turns the animation stand-ins' recording on while it lives, so that their lists
// (ButtonAnimation::Ripples(), BadgeAnimation::Pops() …) hold every animation asked for, in call
// order. Make it before what it should see (a fixture member sees the whole test). Recorders nest.
class RecordedAnimations final {
public:
    RecordedAnimations() { AnimationRecording::Begin(); }
    ~RecordedAnimations() { AnimationRecording::End(); }
    RecordedAnimations(const RecordedAnimations&) = delete;
    RecordedAnimations& operator=(const RecordedAnimations&) = delete;
};

}  // namespace Game::Tests
