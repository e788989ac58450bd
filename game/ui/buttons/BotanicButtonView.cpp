/*
 * Shows the plant-growing event's state on its button. InitializeButton copies the model into
 * _model, and AnimateProgress later works from that copy, so it does nothing until a
 * BotanicButtonModel has been given. The two Holder overrides route the ring and counter
 * animations to BotanicHolderAnimation.
 */
#include "game/ui/buttons/BotanicButtonView.h"

#include "framework/tools/SafeListenerExtensions.h"
#include "game/animations/HolderAnimations.h"
#include "game/ui/buttons/ButtonBadgeView.h"

namespace Game {

void BotanicButtonView::InitializeButton(const BaseButtonModel& model) {
    const auto* botanic = dynamic_cast<const BotanicButtonModel*>(&model);
    if (botanic != nullptr) {
        _model = *botanic;
        _vfxConfig = botanic->VFXConfig;
    }
    // Wired before the early return, so the button responds during the tutorial and with a model
    // of another type.
    SetButtonActions(WithTouchScale(model));
    if (botanic == nullptr || botanic->IsTutorialActive) return;
    if (botanic->Status == BotanicStatus::Completed) CheckmarkForm();
    else if (botanic->Status == BotanicStatus::InProgress) InProgressHolder(*botanic);
    InitializeBadge(*botanic);
    if (botanic->IsBadgeActive) {
        if (buttonBadgeView != nullptr) buttonBadgeView->AnimateButtonBadge();
        // The sound depends on IsBadgeActive alone and plays even when there is no badge view to
        // pop.
        Lanmere::Tandrel::Tools::SafeInvoke(botanic->OnNewBotanicAvailableSoundAction);
    }
}

void BotanicButtonView::AnimateProgress(float animDelay, const Action& onComplete) {
    if (!_model) return;
    const BotanicButtonModel& model = *_model;
    _currentFillAmount = Fraction(model.CurrentProgress, model.TargetProgress);
    const bool checkmark = model.Status == BotanicStatus::Completed;
    // The stage is compared first because the count may start again with a new one. Going from 8
    // to 3 of 10 on a new stage fills the ring from 0.8 to 1; the next test alone would see 8 >= 3
    // and skip the animation.
    if (model.PreviousStageIndex < model.CurrentStageIndex) {
        SetFill(Fraction(model.PreviousProgress, model.TargetProgress));
        _progressSequence = HolderProgress(1.0f, animDelay, checkmark, onComplete);
    } else if (model.PreviousProgress >= model.CurrentProgress) {
        // With no gain the ring is set at once; no sequence starts and onComplete is not passed
        // on.
        SetFill(_currentFillAmount);
    } else {
        SetFill(Fraction(model.PreviousProgress, model.TargetProgress));
        _progressSequence = HolderProgress(_currentFillAmount, animDelay, checkmark, onComplete);
    }
}

Platform::Tween::Sequence BotanicButtonView::HolderProgress(float fillAmount, float delay, bool checkmark,
                                                            const Action& onComplete) {
    return BotanicHolderAnimation::AnimateBotanicProgress(HolderProgressModel(fillAmount, delay, checkmark, onComplete));
}

void BotanicButtonView::HolderCount(const std::string& from, const std::string& to, const std::string& target) {
    BotanicHolderAnimation::AnimateProgressCount(HolderCountModel(from, to, target));
}

}  // namespace Game
