#pragma once

#include <string>
#include <vector>

#include "game/animations/ButtonAnimationModel.h"
#include "game/animations/HintButtonShineAnimationModel.h"
#include "game/animations/HintCostIntroAnimationModel.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

// The feedback animations of the shared buttons. Times are seconds from the start of the returned
// sequence; every part a model names may be absent, and a part destroyed before its tween runs is
// left alone.
// - The ripple: a copy of the ripple template under the effect parent at the press point, in the
//   ripple colour, on its own copy of its material; it grows to scale 7 over 1 s (in-out sine), its
//   "_BorderWidth" goes from 1 to 0 from 0.4 s over 0.6 s (the ring thins away) while its alpha falls
//   to 0 over 1.5 s, and at 1.5 s the copy is destroyed (also when the sequence is killed first).
// - The invalid press: a copy of the pulse template on the button (at its centre), the button's
//   pivot to its bottom centre (kept in place), a sideways shake with a tilt (x to 3 and 6 degrees,
//   to -2.5 and -1.5 degrees, back to 0 at 0.40 s and upright at 0.72 s, in-out sine), and the
//   pulse copy removed at 2.22 s.
// - The hint count: a copy of the count text under the badge keeps the old count (empty for "0")
//   and rolls up and out, the count text comes up from 22 below into place. From "0" the badge pops
//   (at 0.45 s, or at once when the hints came from extra words) and the new count arrives at 1.33
//   times that; from another count the badge pops back at 0.45 s with the shine, the old count
//   leaves at 2.15 s and the new one is in place at 2.9 s; from another count for extra words only
//   the counts roll, over 0.75 s. The copy stays under the badge, transparent.
// - The badge change (hints ran out): badge and count fade out over 0.35 s; at 0.4 s the badge
//   springs from 0 back to 1 along the preset's curve while badge and icon fade in.
// - The shine: glow and border light up and go out, the two particles swell and shrink while their
//   parent turns to -270 degrees; the bulb bobs, its base and rays flash white and come back to the
//   icon's colour and the rays spread out and back. It ends at 1.7 s.
// - The cost intro: the price slides up from 20 below while the coin and price fade in and the hint
//   icon moves from its centred place to its corner, all in 0.34 s.
// While AnimationRecording is on, every animation asked for is recorded in call order, for tests;
// the cost intros are told to the AnimationRecorder set.
class ButtonAnimation {
public:
    ButtonAnimation() = delete;

    static constexpr float RIPPLE_SCALE = 7.0f;
    static constexpr float RIPPLE_GROW_SECONDS = 1.0f;
    static constexpr float RIPPLE_FADE_SECONDS = 1.5f;
    static constexpr float RIPPLE_BORDER_AT = 0.4f;
    static constexpr float RIPPLE_BORDER_SECONDS = 0.6f;
    static constexpr float RIPPLE_DIAMETER = 20.0f;
    static constexpr const char* BORDER_WIDTH = "_BorderWidth";

    static constexpr float PULSE_EFFECT_SECONDS = 1.5f;

    static constexpr float BADGE_POP_AT = 0.45f;
    static constexpr float NEW_COUNT_FACTOR = 1.33f;
    static constexpr float COUNT_START_Y = -22.0f;
    static constexpr float OLD_COUNT_OUT_AT = 2.15f;
    static constexpr float NEW_COUNT_IN_AT = 2.5f;
    static constexpr float EXTRA_WORD_NEW_COUNT_AT = 0.35f;
    static constexpr float SHINE_SECONDS = 1.7f;
    static constexpr float COST_INTRO_SECONDS = 0.34f;

    static Platform::Tween::Sequence AnimateButtonRipple(const ButtonAnimationModel& model);
    static Platform::Tween::Sequence AnimateInvalidButtonPulse(const ButtonAnimationModel& model);
    // The pulse copy on the button, at its centre (null without a template or a button).
    static Platform::Engine::RectTransform* AnimateButtonPulse(const ButtonAnimationModel& model);
    // `source` is the reason of the change (ConsumableSource).
    static Platform::Tween::Sequence AnimateButtonBadgeCount(const ButtonAnimationModel& model, int source,
                                                             const HintButtonShineAnimationModel& shine);
    static Platform::Tween::Sequence GetNewCountAnim(const ButtonAnimationModel& model);
    static Platform::Tween::Sequence GetPreviousCountAnim(Platform::Engine::RectTransform* copyRect,
                                                          Platform::Engine::Text* copyText);
    static Platform::Tween::Sequence AnimateButtonBadgeChange(const ButtonAnimationModel& model);
    static Platform::Tween::Sequence AnimateHintButtonShine(const HintButtonShineAnimationModel& model);
    // Starts the bulb's own tweens, outside any sequence.
    static void AnimateHintButtonShineBulb(const HintButtonShineAnimationModel& model);
    static void AnimateHintCostIntro(const HintCostIntroAnimationModel& model);
    // The ripple effect's template that the effect catalogue holds: a white disc 20 units across,
    // centred on its position, that takes no touches, drawn as a ring by its "_BorderWidth".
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
