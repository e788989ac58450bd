// Stand-in: plays the in-game rewarded button's intro, idle loop and outro (comes with the feature animations)
#pragma once

#include <functional>

#include "game/animations/InGameRewardedAnimationModel.h"
#include "platform/tween/Sequence.h"

namespace Game {

// Stand-in of the in-game rewarded button's animations, one object per button view.
//
// The intro takes the back icon's alpha as its resting alpha and hides it at once, remembers the
// background's and front icon's alphas, makes the canvas group opaque and, all from 0: background
// and front icon scale in from 0 over the intro preset's duration (0.6 s without one) with its
// ease and fade in from 0 to their alphas over 0.6 s; the back icon scales down from 1.3 over
// 0.75 s (out-sine) and fades in to its resting alpha over 0.75 s (in-sine).
// The outro stops the idle loop and plays at 2.5 times speed: the back icon scales to 1.3 (in-sine)
// and fades out (out-quad) over 0.75 s; from 0.2 s background and front icon shrink to 0 over the
// preset's duration (in-sine) and fade out over 0.3 s.
// The idle loop (offered, started by no view) breathes twice, then rests 13 s, without end.
// Intro and outro complete the other's running sequence first and end with the model's callback,
// then `onComplete`, each invoked safely.
class InGameRewardedAnimation {
public:
    static constexpr float DEFAULT_INTRO_SECONDS = 0.6f;
    static constexpr float ICON_FADE_SECONDS = 0.6f;
    static constexpr float BACK_ICON_SECONDS = 0.75f;
    static constexpr float BACK_ICON_SCALE = 1.3f;
    static constexpr float OUTRO_SPEED = 2.5f;
    static constexpr float OUTRO_SHRINK_AT = 0.2f;
    static constexpr float OUTRO_FADE_SECONDS = 0.3f;
    static constexpr float IDLE_PAUSE_SECONDS = 13;

    void AnimateInGameRewardedButtonIntro(const InGameRewardedAnimationModel& model, std::function<void()> onComplete);
    void AnimateInGameRewardedButtonOutro(const InGameRewardedAnimationModel& model, std::function<void()> onComplete);
    void AnimateInGameRewardedButtonIdle(const InGameRewardedAnimationModel& model);

    const Platform::Tween::Sequence& Running() const { return _sequence; }
    const Platform::Tween::Sequence& Idle() const { return _activeIdleSequence; }

private:
    Platform::Tween::Sequence _sequence;
    Platform::Tween::Sequence _activeIdleSequence;
    float _initialCircleAlpha = 1;
};

}  // namespace Game
