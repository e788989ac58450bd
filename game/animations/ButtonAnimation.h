// Stand-in: plays the buttons' ripples, shines, badge changes, cost intros and invalid-press pulses (comes with the feature animations)
#pragma once

#include <vector>

#include "game/animations/ButtonAnimationModel.h"
#include "game/animations/HintButtonShineAnimationModel.h"
#include "game/animations/HintCostIntroAnimationModel.h"

namespace Platform::Tween { class Sequence; }

namespace Platform::Engine {
class GameObject;
}

namespace Game {

// Stand-in of the button animations, as far as the button views use them: the tap ripple and the
// invalid-press pulse.
// AnimateButtonRipple copies the model's ripple template (when there is one) under the effect
// parent at the ripple position, tinted with the ripple colour, grows it from scale 1 to 7 over 1 s
// (in-out sine) while its alpha falls to 0 over 1.5 s, and destroys the copy when the sequence
// completes; the caller may complete the returned sequence early. Without a template or a parent
// the sequence runs all the same, with nothing to show. AnimateInvalidButtonPulse copies the pulse
// template (when there is one) onto the button's rectangle, shakes the rectangle sideways (x to 3
// with a tilt of 6 degrees over 0.05 s, to -2.5 with -1.5 degrees over 0.18 s, back to 0 over 0.16 s
// and upright over 0.48 s, in-out sine) and removes the copy 1.5 s later. The effect's border-width
// material and the other button animations (the hint shine, the badge count and badge change, the
// hint's cost intro) come with the feature animations: meanwhile they do nothing. While
// AnimationRecording is on, every other animation asked for is recorded in call order, for tests;
// the cost intros are told to the AnimationRecorder set.
class ButtonAnimation {
public:
    ButtonAnimation() = delete;

    static constexpr float RIPPLE_SCALE = 7.0f;
    static constexpr float RIPPLE_GROW_SECONDS = 1.0f;
    static constexpr float RIPPLE_FADE_SECONDS = 1.5f;
    static constexpr float RIPPLE_DIAMETER = 20.0f;

    static constexpr float PULSE_EFFECT_SECONDS = 1.5f;

    static Platform::Tween::Sequence AnimateButtonRipple(const ButtonAnimationModel& model);
    static Platform::Tween::Sequence AnimateInvalidButtonPulse(const ButtonAnimationModel& model);
    static void AnimateHintButtonShine(const HintButtonShineAnimationModel& model);
    static void AnimateButtonBadgeCount(const ButtonAnimationModel& model, int source,
                                        const HintButtonShineAnimationModel& shine);
    static void AnimateButtonBadgeChange(const ButtonAnimationModel& model);
    static void AnimateHintCostIntro(const HintCostIntroAnimationModel& model);
    // The ripple effect's template that the effect catalogue holds meanwhile: a white disc 20 units
    // across, centred on its position, that takes no touches.
    static Platform::Engine::GameObject& MakeRippleTemplate();

    static std::vector<ButtonAnimationModel>& Ripples() {
        static std::vector<ButtonAnimationModel> ripples;
        return ripples;
    }
    static std::vector<ButtonAnimationModel>& Pulses() {
        static std::vector<ButtonAnimationModel> pulses;
        return pulses;
    }
    static std::vector<HintButtonShineAnimationModel>& Shines() {
        static std::vector<HintButtonShineAnimationModel> shines;
        return shines;
    }
    static std::vector<ButtonAnimationModel>& BadgeCounts() {
        static std::vector<ButtonAnimationModel> counts;
        return counts;
    }
    static std::vector<ButtonAnimationModel>& BadgeChanges() {
        static std::vector<ButtonAnimationModel> changes;
        return changes;
    }
    // Back to a fresh process (test fixtures).
    static void Reset() {
        Ripples().clear();
        Pulses().clear();
        Shines().clear();
        BadgeCounts().clear();
        BadgeChanges().clear();
    }
};

}  // namespace Game
