#pragma once

namespace Game {

struct HintCostIntroAnimationModel;
struct MenuButtonIntroAnimationModel;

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

// The test seam of the animations that keep no list of their own: while a recorder is set (a
// test's RecordedAnimations), the menu buttons' intros and the hint button's cost intros are told
// to it, in call order. The game sets none. Process-wide; main thread only.
class AnimationRecorder {
public:
    virtual void MenuButtonIntro(const MenuButtonIntroAnimationModel& model, bool useCurrentAlpha) = 0;
    virtual void HintCostIntro(const HintCostIntroAnimationModel& model) = 0;

    // The recorder set, else null; Set(nullptr) takes it away.
    static AnimationRecorder* Current();
    static void Set(AnimationRecorder* recorder);

    // What the animations call: told to the recorder set, if any.
    static void RecordMenuButtonIntro(const MenuButtonIntroAnimationModel& model, bool useCurrentAlpha);
    static void RecordHintCostIntro(const HintCostIntroAnimationModel& model);

protected:
    ~AnimationRecorder() = default;
};

}  // namespace Game
