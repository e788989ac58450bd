#pragma once

namespace Platform::Tween { class Sequence; }

namespace Game {

struct ArenaOutroAnimationModel;

// The phoenix of the arena exit popup, in the scene's units (the popup places the scene's phoenix
// at the scene's root). AnimateArenaOutro puts the phoenix's skeleton on the scaled clock, mixes
// "wing_fly" into "wing_idle" and "wing_idle" into "wing_opening" over 1 s and "wing_opening" into
// "wing_initial" over 0.4 s and hides the trail; at 1 s the phoenix comes up from below (y -12 at
// 0.9 of its scale, the mesh-mask effect spawned once, "wing_fly" reversed 0.3 s later and then
// "wing_idle" looping 1.4 s after that): it rises to y 0.2 in 1.2 s (OutSine) with the flight sound
// at 0.2 s and the trail from 0.7 s, then settles to y -0.5 and its full scale over 2 s (InOutSine,
// after 0.25 s) and the trail and idle effect go; at 2.75 s the popup fades in over 0.25 s and its
// opening sequence plays. AnimatePhoenixExitClosing fades the popup out over 0.5 s at once and
// plays the wings' opening reversed, then "wing_initial" 3.2 s later; at 1.2 s the idle effect and
// the glare show and the appear sound plays; at 2.4 s the popup's white panel starts fading in; at
// 5 s the idle effect goes, and from 8.5 s the phoenix shrinks to 0.9 of its scale over 2 s. The
// sequences run on real time (the popup's clock) and stop once the popup's view is gone; each
// returns its sequence.
class ArenaOutroAnimation {
public:
    static constexpr float EXIT_DELAY = 1.0f;
    static constexpr float POPUP_FADE_IN_AT = 2.75f;
    static constexpr float START_Y = -12.0f;
    static constexpr float RISE_TO_Y = 0.2f;
    static constexpr float RISE = 1.2f;
    static constexpr float SETTLE_TO_Y = -0.5f;
    static constexpr float SETTLE = 2.0f;
    static constexpr float SETTLE_DELAY = 0.25f;
    static constexpr float APPEAR_AT = 1.2f;
    static constexpr float FADE_PANEL_AT = 2.4f;
    static constexpr float IDLE_OFF_AT = 5.0f;
    static constexpr float SHRINK_DELAY = 3.5f;

    Platform::Tween::Sequence AnimateArenaOutro(ArenaOutroAnimationModel& model);
    Platform::Tween::Sequence AnimatePhoenixExitClosing(ArenaOutroAnimationModel& model);
};

}  // namespace Game
