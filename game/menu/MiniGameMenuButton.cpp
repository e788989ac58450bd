/*
 * Ties the menu kit, the mini-game service and the button's controller together. SetUp refreshes
 * the service, decides whether the button is hidden or filled, and keeps the kit so that a later
 * click can hide the menu. The click sends the popup event with two callbacks into this object,
 * through which the popup's progress comes back as badge, stone and fade updates. SetUp therefore
 * has to run before a click can reach the menu, and Inject before SetUp.
 */
#include "game/menu/MiniGameMenuButton.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/economy/items/MiniGameButtonTutorialItem.h"
#include "game/menu/MiniGameButtonController.h"
#include "game/minigame/MiniGameButtonModel.h"
#include "game/minigame/MiniGameButtonView.h"
#include "game/minigame/MiniGamePopupViewController.h"
#include "game/minigame/MiniGameService.h"
#include "game/minigame/MiniGameStageLayoutConfig.h"
#include "game/minigame/TempleStoneGrant.h"
#include "game/shell/events/CancelHighlightEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/OpenMiniGamePopupEvent.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/ui/buttons/BaseDoubleIconButtonView.h"
#include "game/ui/buttons/DailyLevelButtonColorData.h"
#include "game/ui/buttons/IMenuButtonKit.h"
#include "game/ui/buttons/MenuButtonShapes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector2.h"

namespace Game {

// The holder's parts are built on the view's own object and then handed to the view's fields, so
// the view has to exist first.
MiniGameButtonView& MiniGameMenuButton::BuildView(Platform::Engine::GameObject& parent, Platform::Engine::Vector2 anchor,
                                                  Platform::Engine::Vector2 position) {
    auto& view = MenuButtonShapes::RoundButton<MiniGameButtonView>(parent, "MiniGameButton", "stones", anchor, position);
    const MenuButtonShapes::Holder holder = MenuButtonShapes::RingAndHolder(view.GetGameObject());
    view.checkImageCanvasGroup = holder.group;
    view.checkmarkCircleImage = holder.circle;
    view.checkmarkIconImage = holder.check;
    view.stageText = holder.counter;
    view.badgeView = &MenuButtonShapes::CountBadge(view.GetGameObject());
    return view;
}

// The controller and the popup may stay null. The inventory and the service are dereferenced
// without a check, so both must be present whenever there is a controller.
void MiniGameMenuButton::Inject(Lanmere::Tandrel::Injector& in) {
    in(_controller, false);
    in(_popup, false);
    in(_playerInventory);
    in(_miniGameService);
}

bool MiniGameMenuButton::PopupCanOpen() const { return _popup != nullptr && _popup->CanOpen(); }

void MiniGameMenuButton::SetUp(IMenuButtonKit& kit) {
    _kit = &kit;
    if (_controller == nullptr) return;
    // The refresh comes first because the active test, the stone grant and the counts below all
    // read the service's state.
    _miniGameService->Refresh();
    TempleStoneGrant stones(*_miniGameService, *_playerInventory);
    if (!_miniGameService->IsMinigameActive()) {
        stones.ClearTempleStones();
        MenuButtonViews::SetActive(_controller, false);
        return;
    }
    // Granted before the popup test, so the run gets its stones even while the button stays
    // hidden, and before the model is filled, so CurrentStones includes them.
    stones.GrantInitialTempleStones();
    if (!PopupCanOpen()) {
        MenuButtonViews::SetActive(_controller, false);
        return;
    }
    // With the tutorial not done the button is inactive, yet it is still initialised and entered
    // in the left column below.
    MenuButtonViews::SetActive(_controller, TutorialInfo::GetTutorialDone(MiniGameButtonTutorialItem{}));
    MiniGameButtonModel model;
    kit.FillFeatureModel(model);
    model.OnClick = TANDREL_LISTENER(this, &MiniGameMenuButton::OnClick);
    // A bell that is due but has not appeared yet leaves the badge off here; its first appearance
    // is left to the controller after the fade-in.
    model.IsBadgeActive = _miniGameService->ShouldShowBellNotification() && _miniGameService->HasBellAppeared();
    model.CurrentStones = _miniGameService->GetTempleStoneCount();
    model.RequiredStones = MiniGameStageLayoutConfig::GetStageCost(_miniGameService->GetActiveStageIndex());
    _controller->InitializeButton(model);
    if (auto* view = MenuButtonViews::ViewAs<BaseDoubleIconButtonView>(_controller)) view->SetColors(kit.ButtonColorData());
    kit.EnterColumn(MenuColumn::Left, _controller);
}

void MiniGameMenuButton::OnMenuFadeIn() {
    if (MenuButtonViews::Active(_controller)) _controller->OnMenuFadeIn();
}

void MiniGameMenuButton::OnClick() {
    // Tested again at the click, before anything is hidden: without a popup there would be no
    // close callback to fade the menu back in.
    if (!PopupCanOpen()) return;
    SendEvent(this, CancelHighlightEvent{{}, _controller});
    if (_kit != nullptr) {
        _kit->StopWaitingForTutorial();
        _kit->HideMenu();
    }
    OpenMiniGamePopupEvent open;
    // Both callbacks capture this object, so it must live as long as the popup can call them.
    open.OnCloseCallback = [this] { OnPopupClosed(); };
    open.OnStageEntered = [this] { OnStageEntered(); };
    SendEvent(this, open);
}

void MiniGameMenuButton::OnStageEntered() {
    _miniGameService->AcknowledgeBell();
    MenuButtonViews::SetBadge(_controller, false);
}

void MiniGameMenuButton::OnPopupClosed() {
    if (_controller != nullptr) {
        _controller->UpdateStoneDisplay();
        _controller->RefreshBell();
    }
    // Sent even without a controller, since it is the counterpart of HideMenu in OnClick.
    SendEvent(this, FadeUIIn(0.5f));
}

}  // namespace Game
