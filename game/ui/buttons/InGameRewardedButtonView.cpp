/*
 * Brings the button in after a delay and takes it out again, leaving the motion to the animation
 * script. InitializeButton must run first, since it hands the view's parts to the model that both
 * intro and outro work on. StartAnimationRoutine keeps the handle of the one pending wait, which
 * KillAnimationRoutines can cancel until the delay has passed.
 */
#include "game/ui/buttons/InGameRewardedButtonView.h"

#include <utility>

#include "game/ui/buttons/BaseButtonModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Image.h"

namespace Game {

void InGameRewardedButtonView::InitializeButton(const BaseButtonModel& model) {
    SetButtonActions(WithTouchScale(model));
    _animationModel.SelfCanvasGroup = selfCanvasGroup;
    _animationModel.BackgroundRt = backGroundRectTransform;
    _animationModel.BackgroundImage = backgroundImage;
    _animationModel.FrontImageRt = frontImageRT;
    _animationModel.FrontIconImage = frontIconImage;
    _animationModel.BackImageRt = backImageRT;
    _animationModel.BackIconImage = backIconImage;
    _animationModel.IntroAnimationPreset = introAnimationPreset;
}

void InGameRewardedButtonView::StartAnimationRoutine(float animateInDelay, std::function<void()> onAnimEnd) {
    KillAnimationRoutines();
    _animateInRoutine = StartRoutine(AnimateInAfter(animateInDelay, std::move(onAnimEnd)));
}

Platform::Engine::Routine InGameRewardedButtonView::AnimateInAfter(float delay, std::function<void()> onAnimEnd) {
    co_await Platform::Engine::WaitSeconds{delay};
    // Enabled before the intro plays, so the button does not wait for the animation's end.
    EnableButton();
    AnimateIn(std::move(onAnimEnd));
}

void InGameRewardedButtonView::AnimateIn(std::function<void()> onComplete) {
    _animationScript.AnimateInGameRewardedButtonIntro(_animationModel, std::move(onComplete));
}

void InGameRewardedButtonView::AnimateOut() {
    // The outro ends later, when the view may be gone, so the callback checks this reference
    // before touching it.
    const Platform::Engine::ObjectRef<InGameRewardedButtonView> alive(this);
    _animationScript.AnimateInGameRewardedButtonOutro(_animationModel, [alive] {
        InGameRewardedButtonView* view = alive.Get();
        if (view == nullptr) return;
        view->DisableButton();
        view->GetGameObject().SetActive(false);
    });
}

void InGameRewardedButtonView::KillAnimationRoutines() {
    if (_animateInRoutine.IsRunning()) StopRoutine(_animateInRoutine);
    _animateInRoutine = {};
}

}  // namespace Game
