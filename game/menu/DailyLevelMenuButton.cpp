/*
 * Ties the daily game service to a menu button and routes the button's taps. Prepare has to come
 * first: it keeps the kit that the later callbacks use and gives the controller a model holding
 * this object's handlers. SetUp then places the button, colours it and may start its progress
 * animation, while SetInteractable turns it on or off. The shown and the completed stage are both
 * read from the service, so no progress is kept here.
 */
#include "game/menu/DailyLevelMenuButton.h"

#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/daily/DailyGameService.h"
#include "game/daily/DailyPopupViewController.h"
#include "game/daily/DailyTransitionHelper.h"
#include "game/economy/items/DailyPlayButtonTutorialItem.h"
#include "game/menu/MenuButtonControllers.h"
#include "game/shell/parameters/ButtonLockParameters.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/shell/types/GameMode.h"
#include "game/ui/buttons/ButtonLockType.h"
#include "game/ui/buttons/ButtonLockViewModel.h"
#include "game/ui/buttons/DailyLevelButtonColorData.h"
#include "game/ui/buttons/DailyLevelButtonModel.h"
#include "game/ui/buttons/DailyLevelButtonView.h"
#include "game/ui/buttons/IMenuButtonKit.h"
#include "game/ui/buttons/MenuButtonShapes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector2.h"

namespace Game {

DailyLevelButtonView& DailyLevelMenuButton::BuildView(Platform::Engine::GameObject& parent, Platform::Engine::Vector2 anchor,
                                                      Platform::Engine::Vector2 position) {
    auto& view = MenuButtonShapes::RoundButton<DailyLevelButtonView>(parent, "DailyLevelButton", "daily", anchor, position);
    const MenuButtonShapes::Holder holder = MenuButtonShapes::RingAndHolder(view.GetGameObject());
    view.ProgressImage = holder.ring;
    view.checkImageCanvasGroup = holder.group;
    view.checkmarkCircleImage = holder.circle;
    view.checkmarkIconImage = holder.check;
    view.badgeView = &MenuButtonShapes::CountBadge(view.GetGameObject());
    view.buttonLockView = &MenuButtonShapes::LockOver(view.GetGameObject());
    return view;
}

void DailyLevelMenuButton::Inject(Lanmere::Tandrel::Injector& in) {
    // The three asked for with false may be absent, and the methods below check for that; the game
    // service is used unchecked and has to be there.
    in(_controller, false);
    in(_dailyGameService);
    in(_dailyTransitionHelper, false);
    in(_dailyPopupViewController, false);
}

void DailyLevelMenuButton::Prepare(IMenuButtonKit& kit) {
    _kit = &kit;
    if (_controller != nullptr) _controller->InitializeButton(GetModel(kit));
}

DailyLevelButtonModel DailyLevelMenuButton::GetModel(IMenuButtonKit& kit) {
    DailyLevelButtonModel model;
    kit.FillFeatureModel(model);
    model.OnClick = TANDREL_LISTENER(this, &DailyLevelMenuButton::OnClick);
    model.TotalStageCount = _dailyGameService->GetTotalStageCount();
    // The shown stage may lag behind the completed one. With 1 shown and 2 completed, the
    // animation has the step from 1 to 2 to play, and its callback then has the service store the
    // shown stage.
    model.ShowedProgressStage = _dailyGameService->GetShowedProgressStage();
    model.ProgressStage = _dailyGameService->CompletedStageCount();
    model.OnAnimationPlay = TANDREL_LISTENER(this, &DailyLevelMenuButton::OnProgressAnimationPlay);
    const ButtonLockType lockType = _dailyGameService->ButtonUnlockStatus(kit.PlayerLevel());
    model.IsBadgeActive = !_dailyGameService->isDailyStartedToday() && lockType == ButtonLockType::Unlocked;
    model.ButtonLockViewModel =
        kit.LockViewModel(lockType, _dailyGameService->MinLevelRequirement(), MenuButtonViews::RectOf(_controller));
    model.IsButtonLockActive = kit.LockParameters().IsDailyLevelLockActive;
    return model;
}

void DailyLevelMenuButton::SetUp(IMenuButtonKit& kit) {
    if (_controller == nullptr) return;
    const bool lockActive = kit.LockParameters().IsDailyLevelLockActive;
    const bool tutorialDone = TutorialInfo::GetTutorialDone(DailyPlayButtonTutorialItem{});
    MenuButtonViews::SetActive(_controller, lockActive || tutorialDone);
    // Wider than the test for showing: with the lock flag off, the tutorial pending and the puzzle
    // active, the button is inactive yet still enters the column.
    if (lockActive || tutorialDone || _dailyGameService->IsActiveAndConditionsMet()) {
        kit.EnterColumn(MenuColumn::Left, _controller);
    }
    if (auto* view = MenuButtonViews::ViewAs<DailyLevelButtonView>(_controller)) {
        view->SetColors(kit.ButtonColorData());
        if (!lockActive && tutorialDone && LevelInfo::GetGameMode() != GameMode::DailyMeta) {
            view->AnimateProgress(_dailyGameService->GetShowedProgressStage(), _dailyGameService->CompletedStageCount(),
                                  _dailyGameService->GetTotalStageCount(), kit.ProgressAnimationDelay(),
                                  TANDREL_LISTENER(this, &DailyLevelMenuButton::OnProgressAnimationPlay));
        }
    }
}

void DailyLevelMenuButton::SetInteractable(bool interactable) {
    if (_controller == nullptr) return;
    // Disabling always goes through, but a request to enable is dropped while the tutorial is
    // pending and the lock flag is off; the button then stays as it was.
    if (!interactable) {
        _controller->DisableButton();
    } else if (TutorialInfo::GetTutorialDone(DailyPlayButtonTutorialItem{}) ||
               (_kit != nullptr && _kit->LockParameters().IsDailyLevelLockActive)) {
        _controller->EnableButton();
    }
}

void DailyLevelMenuButton::OnClick() {
    MenuButtonViews::SetBadge(_controller, false);
    LevelInfo::SetGameMode(GameMode::DailyMeta);
    if (_kit != nullptr) _kit->HideMenu();
    const bool popupOpens = _dailyPopupViewController != nullptr && _dailyPopupViewController->CanOpen();
    // Worked out before the transition starts and captured by value, so the end callback acts on
    // the state at the tap. Only a started puzzle whose popup can open gives false; a missing
    // popup controller counts as one that cannot open.
    const bool toGame = !_dailyGameService->isDailyStartedToday() || !popupOpens;
    const auto onEnd = [this, toGame] {
        if (toGame && _kit != nullptr) _kit->LoadGameScene();
    };
    if (_dailyTransitionHelper != nullptr) {
        _dailyTransitionHelper->DailySetIn(onEnd);
    } else {
        // With no transition to wait for, the same end step runs at once.
        onEnd();
    }
}

void DailyLevelMenuButton::OnProgressAnimationPlay() { _dailyGameService->SetShowedStage(); }

}  // namespace Game
