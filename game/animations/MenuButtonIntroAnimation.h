#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine { class GameObject; }

namespace Game {

struct MenuButtonIntroAnimationModel;

// The menu feature buttons' first appearance, one per button view. After 0.4 s it runs the start
// callback and copies the pulse template (when there is one) under the button, kept as the active
// pulse (a pulse an earlier intro left goes first); the bubble grows from half size with the
// primary preset while fading in to the background alpha over 0.6 s along the preset's curve, the
// icon grows from 0 with the preset and fades in over 0.6 s along the curve, the button image
// shrinks from 1.3 over 0.75 s (out-sine) and fades in over 0.75 s (in-sine); the two images fade
// in to the alphas they had (useCurrentAlpha) or to 1. At the end the completion callback runs. The
// pulse stays until ClearActivePulse (a press on the button). It lives on the UI kit's floor so
// that the button views reach it. Every intro is told to the AnimationRecorder set, for tests.
class MenuButtonIntroAnimation {
public:
    static constexpr float START_DELAY = 0.4f;
    static constexpr float FADE_SECONDS = 0.6f;
    static constexpr float BUTTON_SECONDS = 0.75f;
    static constexpr float BUTTON_START_SCALE = 1.3f;
    static constexpr float BUBBLE_START_SCALE = 0.5f;

    MenuButtonIntroAnimation() = default;
    // A copy (of a view) starts without an intro or a pulse; an intro ends with its owner.
    MenuButtonIntroAnimation(const MenuButtonIntroAnimation&) {}
    MenuButtonIntroAnimation& operator=(const MenuButtonIntroAnimation&) = delete;
    ~MenuButtonIntroAnimation() { _sequence.Kill(); }

    // Replaces a running intro (which is killed).
    Platform::Tween::Sequence AnimateMenuButtonIntro(const MenuButtonIntroAnimationModel& model, bool useCurrentAlpha);
    // Destroys the pulse left by the intro, if any.
    void ClearActivePulse();
    bool HasActivePulse() const { return _activePulse.Get() != nullptr; }


private:
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> _activePulse;
    Platform::Tween::Sequence _sequence;
};

}  // namespace Game
