// Stand-in: plays the buttons' ripples, shines, badge changes, cost intros and invalid-press pulses (comes with the feature animations)
#pragma once

#include <vector>

#include "game/animations/ButtonAnimationModel.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class GameObject;
}

namespace Game {

// Stand-in of the button animations, as far as the button view base uses them: the tap ripple.
// AnimateButtonRipple copies the model's ripple template (when there is one) under the effect
// parent at the ripple position, tinted with the ripple colour, grows it from scale 1 to 7 over 1 s
// (in-out sine) while its alpha falls to 0 over 1.5 s, and destroys the copy when the sequence
// completes; the caller may complete the returned sequence early. Without a template or a parent
// the sequence runs all the same, with nothing to show. The effect's border-width material and the
// other button animations (shine, badge, cost intro, invalid-press pulse) come with the feature
// animations. Every ripple asked for is recorded in call order, for callers and tests.
class ButtonAnimation {
public:
    ButtonAnimation() = delete;

    static constexpr float RIPPLE_SCALE = 7.0f;
    static constexpr float RIPPLE_GROW_SECONDS = 1.0f;
    static constexpr float RIPPLE_FADE_SECONDS = 1.5f;
    static constexpr float RIPPLE_DIAMETER = 20.0f;

    static Platform::Tween::Sequence AnimateButtonRipple(const ButtonAnimationModel& model);
    // The ripple effect's template that the effect catalogue holds meanwhile: a white disc 20 units
    // across, centred on its position, that takes no touches.
    static Platform::Engine::GameObject& MakeRippleTemplate();

    static std::vector<ButtonAnimationModel>& Ripples() {
        static std::vector<ButtonAnimationModel> ripples;
        return ripples;
    }
    // Back to a fresh process (test fixtures).
    static void Reset() { Ripples().clear(); }
};

}  // namespace Game
