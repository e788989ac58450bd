#pragma once

namespace Game {

// The test seam of the animation stand-ins: while recording is on (a test's RecordedAnimations,
// game/tests/support/RecordedAnimations.h), each stand-in keeps every animation asked for in its
// lists (ButtonAnimation::Ripples() …), in call order, for the tests to read. The game never turns
// it on, so that a long session keeps nothing of what it animated. Begin and End nest: recording is
// on from the first Begin to the End that matches it. Process-wide; main thread only.
class AnimationRecording {
public:
    AnimationRecording() = delete;

    static bool IsOn();
    static void Begin();
    static void End();
};

}  // namespace Game
