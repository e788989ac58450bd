// Stand-in: pops the menu buttons' count badges in after their delay along their curve (comes with the feature animations)
#pragma once

#include <vector>

#include "game/animations/BadgeAnimationModel.h"

namespace Platform::Tween { class Sequence; }

namespace Game {

// Stand-in of the badge animations, as far as the button badges use them. AnimateButtonBadge makes
// the badge transparent and, after the model's delay, fades its background and text in over 0.2 s
// while the badge scales from 0 to 1 over 0.4 s along the model's curve (linear without one); the
// stroke settles at alpha 0.2; a mirrored badge stays mirrored. Every pop asked for is recorded in
// call order while AnimationRecording is on, for tests.
class BadgeAnimation {
public:
    BadgeAnimation() = delete;

    static constexpr float FADE_SECONDS = 0.2f;
    static constexpr float POP_SECONDS = 0.4f;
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
