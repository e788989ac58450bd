#pragma once

#include <functional>

#include "game/animations/InGameRewardedAnimation.h"
#include "game/animations/InGameRewardedAnimationModel.h"
#include "game/presentation/AnimationPreset.h"
#include "game/ui/buttons/BaseDoubleIconButtonView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

namespace Game {

// The round button that comes in during a level and offers a reward for watching an advertisement.
// Its controller starts the appear routine: after the delay the button is enabled and plays its
// intro; the outro takes it away, after which it is disabled and its object deactivated. Killing
// the routines before the delay ends keeps a button that has not come in yet away (at the level's
// end). Press and release scale as every two-icon button.
class InGameRewardedButtonView final : public Platform::Engine::Cloneable<InGameRewardedButtonView, BaseDoubleIconButtonView> {
public:
    // The press and release scale, the wiring, then the animation model from the view's parts.
    void InitializeButton(const BaseButtonModel& model) override;

    // Waits `animateInDelay` seconds, enables the button and plays the intro, which calls
    // `onAnimEnd` at its end. A new call replaces a pending one.
    void StartAnimationRoutine(float animateInDelay, std::function<void()> onAnimEnd);
    void AnimateIn(std::function<void()> onComplete);
    // The outro; at its end the button is disabled and the view's object deactivated.
    void AnimateOut();
    void ForceHide() { AnimateOut(); }
    // Stops the pending appear routine, if any.
    void KillAnimationRoutines();

    const InGameRewardedAnimationModel& AnimationModel() const { return _animationModel; }

    AnimationPreset introAnimationPreset;

    InGameRewardedButtonView() = default;
    // A copy starts without a pending routine or a running animation.
    InGameRewardedButtonView(const InGameRewardedButtonView& other)
        : Cloneable(other), introAnimationPreset(other.introAnimationPreset) {}

private:
    Platform::Engine::Routine AnimateInAfter(float delay, std::function<void()> onAnimEnd);

    Platform::Engine::RoutineHandle _animateInRoutine;
    InGameRewardedAnimationModel _animationModel;
    InGameRewardedAnimation _animationScript;
};

}  // namespace Game
