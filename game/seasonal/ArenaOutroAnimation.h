// Stand-in: plays the arena phoenix's outro and its return before the way out of the arena (comes with the arena)
#pragma once

#include "platform/tween/Sequence.h"

namespace Game {

struct ArenaOutroAnimationModel;

// Stand-in of the phoenix's outro, as far as the arena exit popup uses it, on real (unscaled) time.
// AnimateArenaOutro mixes the phoenix's animations 0.2 s into each other and hides its flying trail;
// at 1 s the phoenix flies off (flight sound, trail shown, "fly_out"); at 2.75 s the popup fades in
// over 0.25 s and its opening sequence plays. AnimatePhoenixExitClosing fades the popup out over 0.5
// s at once and plays the wings' opening reversed; at 1.2 s the idle effect and the glare show and
// the appear sound plays; at 2.4 s the popup's white panel starts fading in; at 5 s the idle effect
// goes; from 3.5 s the phoenix shrinks to 0.9 over 2 s. Each returns its sequence, which stops once
// the popup's view is gone. The moves and effects of the art come with the arena.
class ArenaOutroAnimation {
public:
    static constexpr float EXIT_DELAY = 1.0f;
    static constexpr float POPUP_FADE_IN_AT = 2.75f;
    static constexpr float APPEAR_AT = 1.2f;
    static constexpr float FADE_PANEL_AT = 2.4f;
    static constexpr float IDLE_OFF_AT = 5.0f;

    Platform::Tween::Sequence AnimateArenaOutro(ArenaOutroAnimationModel& model);
    Platform::Tween::Sequence AnimatePhoenixExitClosing(ArenaOutroAnimationModel& model);
};

}  // namespace Game
