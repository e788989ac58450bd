// Stand-in: animates the end-of-level screen, with its particle effects (comes with the presentation)
#pragma once

#include "game/presentation/EndgameAnimationModel.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class GameObject;
class Text;
}  // namespace Platform::Engine

namespace Game {

// Stand-in of the presentation's end-of-level UI animations: plain fades with the timings below and
// no particle effects (no pulse effect is ever answered). The play button appears (fades in, then
// takes touches, with the portal's button) only through AnimateButtonAppear. The looks come with
// the presentation layer.
class EndgameAnimation {
public:
    static constexpr float UI_FADE_DURATION = 0.35f;
    // The tap-to-skip text fades in from these times after the screen opens, when its button starts
    // taking taps (1.1 s, 0.7 s on a finished set): no tap on a text already showing is ignored.
    static constexpr float TAP_TEXT_DELAY = 1.1f;
    static constexpr float TAP_TEXT_FINISHED_SET_DELAY = 0.7f;
    static constexpr float TAP_TEXT_FADE_DURATION = 0.5f;

    EndgameAnimation() = delete;

    // Shows the title, hides the play button until it appears and the tap-to-skip text until it
    // fades in; answers the pulse effect's object, none here.
    static Platform::Engine::GameObject* AnimateEndgameUI(const EndgameAnimationModel& model);
    static Platform::Tween::Sequence AnimateButtonAppear(const EndgameAnimationModel& model, bool withPulse,
                                                         bool withSound, float delay);
    static Platform::Tween::Sequence AnimatePortalCompletedTitle(Platform::Engine::Text* titleText);
    // The particle materials of the screen's effects fade with the screen; there are none here.
    static void FadeParticleMaterials() {}
};

}  // namespace Game
