#pragma once

#include <vector>

#include "game/animations/BadgeAnimationModel.h"

namespace Platform::Tween { class Sequence; }

namespace Game {

// The pop of a count badge. AnimateButtonBadge makes the badge's background, text and stroke
// transparent at once; after the model's delay the background and text fade in to full alpha and
// the stroke to 0.2 over 0.2 s (linear) while the popping rectangle grows from 0.75 to the scale it
// had over 0.45 s along the model's curve (OutQuad without one). A mirrored badge (negative x
// scale) stays mirrored through the pop. A badge without a stroke skips the stroke. Every pop asked
// for is recorded in call order while AnimationRecording is on, for tests.
class BadgeAnimation {
public:
    BadgeAnimation() = delete;

    static constexpr float FADE_SECONDS = 0.2f;
    static constexpr float POP_SECONDS = 0.45f;
    static constexpr float POP_FROM = 0.75f;
    static constexpr float STROKE_ALPHA = 0.2f;

    static Platform::Tween::Sequence AnimateButtonBadge(const BadgeAnimationModel& model);

    static std::vector<BadgeAnimationModel>& Pops() {
        static std::vector<BadgeAnimationModel> pops;
        return pops;
    }
    // Back to a fresh process (test fixtures).
    static void Reset() { Pops().clear(); }
};

}  // namespace Game
