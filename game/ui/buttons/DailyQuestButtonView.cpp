/*
 * Wires a menu button whose click passes through a lock check before it reaches the model's
 * action. InitializeButton stores that action and the lock flag; OnLockAwareClick, the intro and
 * the tutorial then act on them.
 */
#include "game/ui/buttons/DailyQuestButtonView.h"

#include "framework/tools/SafeListenerExtensions.h"
#include "game/ui/buttons/ButtonBadgeView.h"
#include "game/ui/buttons/ButtonLockView.h"
#include "game/ui/buttons/DailyQuestButtonModel.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

namespace Game {

void DailyQuestButtonView::InitializeButton(const BaseButtonModel& model) {
    BaseButtonModel wired = WithTouchScale(model);
    _onClickAction = model.OnClick;
    wired.OnClick = TANDREL_LISTENER(this, &DailyQuestButtonView::OnLockAwareClick);
    SetButtonActions(wired);
    // The click is already wired at this point, so a model of another type still gives a working
    // button. Its badge and lock are not touched, and the lock flag keeps its earlier value.
    const auto* quest = dynamic_cast<const DailyQuestButtonModel*>(&model);
    if (quest == nullptr) return;
    InitializeBadge(*quest);
    if (buttonLockView != nullptr) buttonLockView->Initialize(quest->ButtonLockViewModel);
    _isButtonLockActive = quest->IsButtonLockActive;
}

void DailyQuestButtonView::OnLockAwareClick() {
    // All three conditions are needed for the lock to take the tap: with the flag set but the type
    // Unlocked, the stored action runs.
    if (_isButtonLockActive && buttonLockView != nullptr && buttonLockView->CurrentLockType() != ButtonLockType::Unlocked) {
        buttonLockView->OnClick();
        return;
    }
    Lanmere::Tandrel::Tools::SafeInvoke(_onClickAction);
}

void DailyQuestButtonView::AnimateButtonIntro(const VFXConfig* vfxConfig, const AnimationConfig* animationConfig,
                                              BackgroundAnimationService* backgroundAnimationService,
                                              const Action& onStartCallback, const Action& popoverCallback,
                                              const Action& buttonIntroSound) {
    // The flag alone decides here, so the lock's current type does not bring the intro back.
    if (_isButtonLockActive) return;
    PlayIntro(vfxConfig, animationConfig, backgroundAnimationService, onStartCallback, popoverCallback, buttonIntroSound,
              false);
}

void DailyQuestButtonView::SetTutorial() {
    GetGameObject().SetActive(true);
    if (!_isButtonLockActive || buttonLockView == nullptr) return;
    // The lock is activated before its unlock animation starts, so that the animation plays on a
    // visible object.
    buttonLockView->GetGameObject().SetActive(true);
    buttonLockView->AnimateUnlock();
}

void DailyQuestButtonView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BaseDoubleIconButtonView::RemapReferences(map);
    map.Remap(badgeView);
    map.Remap(buttonLockView);
}

}  // namespace Game
