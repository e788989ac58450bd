#pragma once

#include "game/ui/buttons/BaseDoubleIconButtonView.h"
#include "game/ui/buttons/IBadgeButton.h"
#include "platform/engine/Component.h"

namespace Game {

class ButtonLockView;

// The menu's daily-quest button, with a badge and a lock over it until the quests open. While the
// lock is active and not yet Unlocked a tap goes to the lock (its locked feedback) and the intro
// does not play; otherwise a tap runs the model's click. The lock and badge follow a
// DailyQuestButtonModel only. The intro fades the icons in to full alpha and is kept, so that a
// click removes the pulse it left.
class DailyQuestButtonView final : public Platform::Engine::Cloneable<DailyQuestButtonView, BaseDoubleIconButtonView>,
                                   public IBadgeButton {
public:
    void InitializeButton(const BaseButtonModel& model) override;
    void AnimateButtonIntro(const VFXConfig* vfxConfig, const AnimationConfig* animationConfig,
                            BackgroundAnimationService* backgroundAnimationService, const Action& onStartCallback,
                            const Action& popoverCallback, const Action& buttonIntroSound) override;
    ButtonBadgeView* BadgeView() const override { return badgeView; }

    // Removes the pulse left by the intro.
    void OnButtonClicked() { _introAnimation.ClearActivePulse(); }
    // Activates the view; with the lock active, shows the lock and plays its unlock.
    void SetTutorial();
    void HandleLockBadge() {}
    bool IsButtonLockActive() const { return _isButtonLockActive; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    ButtonBadgeView* badgeView = nullptr;
    ButtonLockView* buttonLockView = nullptr;

private:
    void OnLockAwareClick();

    Action _onClickAction;
    bool _isButtonLockActive = false;
};

}  // namespace Game
