/*
 * Shows or hides the daily quest button in the menu, fills it with its badge, lock and click
 * handler, and opens the quest popup from it. Inject has to run before SetUp, which tries its
 * cases in a fixed order: no controller, no popup to open, locked, quests inactive, and last the
 * normal button. The locked and normal cases both go through InitializeButton, where the click is
 * bound that later leads to Open. SetUp also records whether it took the locked path, and
 * SetInteractable reads that record.
 */
#include "game/quest/DailyQuestMenuButton.h"

#include <string>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/quest/DailyQuestPopupViewController.h"
#include "game/economy/items/DailyQuestButtonTutorialItem.h"
#include "game/economy/items/DailyQuestTutorialItem.h"
#include "game/quest/DailyQuestService.h"
#include "game/shell/events/CancelHighlightEvent.h"
#include "game/shell/events/DailyQuestPopupOpenedEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/parameters/ButtonLockParameters.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/shell/types/SceneType.h"
#include "game/ui/buttons/ButtonBadgeViewData.h"
#include "game/ui/buttons/ButtonLockType.h"
#include "game/ui/buttons/ButtonLockViewModel.h"
#include "game/ui/buttons/DailyQuestButtonController.h"
#include "game/ui/buttons/DailyQuestButtonModel.h"
#include "game/ui/buttons/DailyQuestButtonView.h"
#include "game/ui/buttons/IMenuButtonKit.h"
#include "game/ui/buttons/MenuButtonShapes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector2.h"

namespace Game {
namespace {

// The minimum level itself has its own type: with a minimum of 10, level 9 is Locked, 10 is
// ImpendingUnlock and 11 is Unlocked.
ButtonLockType LockTypeAt(std::int32_t level, std::int32_t minLevel) {
    if (level < minLevel) return ButtonLockType::Locked;
    return level == minLevel ? ButtonLockType::ImpendingUnlock : ButtonLockType::Unlocked;
}

}  // namespace

DailyQuestButtonView& DailyQuestMenuButton::BuildView(Platform::Engine::GameObject& parent, Platform::Engine::Vector2 anchor,
                                                      Platform::Engine::Vector2 position) {
    auto& view = MenuButtonShapes::RoundButton<DailyQuestButtonView>(parent, "DailyQuestButton", "quest", anchor, position);
    view.badgeView = &MenuButtonShapes::CountBadge(view.GetGameObject());
    view.buttonLockView = &MenuButtonShapes::LockOver(view.GetGameObject());
    return view;
}

void DailyQuestMenuButton::Inject(Lanmere::Tandrel::Injector& in) {
    in(_controller, false);
    in(_popup, false);
    // Unlike the popup and the controller, the service is used without a null test, so SetUp
    // relies on it being injected.
    in(_dailyQuestService);
}

bool DailyQuestMenuButton::PopupCanOpen() const { return _popup != nullptr && _popup->CanOpen(); }

void DailyQuestMenuButton::SetUp(IMenuButtonKit& kit) {
    // Cleared before any return, so that a set-up ending early cannot leave SetInteractable acting
    // on an older locked state.
    _isLockActive = false;
    if (_controller == nullptr) return;
    if (!PopupCanOpen()) {
        MenuButtonViews::SetActive(_controller, false);
        return;
    }
    // Tested ahead of QuestsActive and the tutorials, so neither can hide a locked button. The
    // count of 0 and the false keep its badge off.
    if (kit.LockParameters().IsDailyQuestLockActive) {
        _isLockActive = true;
        MenuButtonViews::SetActive(_controller, true);
        InitializeButton(kit, 0, false);
        kit.EnterColumn(MenuColumn::Left, _controller);
        return;
    }
    if (!_dailyQuestService->QuestsActive()) {
        MenuButtonViews::SetActive(_controller, false);
        return;
    }
    // The column slot below is taken even if neither tutorial is done and the button stays hidden;
    // the early returns above take none.
    MenuButtonViews::SetActive(_controller, TutorialInfo::GetTutorialDone(DailyQuestButtonTutorialItem{}) ||
                                                TutorialInfo::GetTutorialDone(DailyQuestTutorialItem{}));
    InitializeButton(kit, _dailyQuestService->GetUpdatedQuestCount(), _dailyQuestService->HasPendingNewKoiIntro());
    kit.EnterColumn(MenuColumn::Left, _controller);
}

void DailyQuestMenuButton::InitializeButton(IMenuButtonKit& kit, std::int32_t questCount, bool hasPendingKoiIntro) {
    DailyQuestButtonModel model;
    kit.FillFeatureModel(model);
    model.OnClick = TANDREL_LISTENER(this, &DailyQuestMenuButton::OnClick);
    // A count of 3 gives the text "3". With a count of 0 and a pending koi intro the badge is
    // still active, but no badge data is set here.
    if (questCount > 0) model.BadgeViewData = kit.DefaultBadgeViewData(std::to_string(questCount));
    model.IsBadgeActive = questCount > 0 || hasPendingKoiIntro;
    const std::int32_t minLevel = _dailyQuestService->DailyQuestUnlockLevel();
    model.ButtonLockViewModel =
        kit.LockViewModel(LockTypeAt(kit.PlayerLevel(), minLevel), minLevel, MenuButtonViews::RectOf(_controller));
    // Whether the lock is on comes from the kit's flag alone; the level only picks the lock's
    // type.
    model.IsButtonLockActive = kit.LockParameters().IsDailyQuestLockActive;
    _controller->InitializeButton(model);
}

void DailyQuestMenuButton::SetInteractable(bool interactable) {
    if (_controller == nullptr) return;
    if (!interactable) {
        _controller->DisableButton();
    } else if (TutorialInfo::GetTutorialDone(DailyQuestButtonTutorialItem{}) || _isLockActive) {
        // A locked button takes taps from the start (they tell its unlock level), as it does after
        // the menu's rebuild.
        _controller->EnableButton();
    }
}

void DailyQuestMenuButton::Open(bool isForcedOpen, float fadeFrom) {
    if (!PopupCanOpen()) return;
    SendEvent(this, CancelHighlightEvent{{}, _controller});
    MenuButtonViews::SetBadge(_controller, false);
    // Zero duration makes the hide immediate, and it is sent before the popup's opening event. A
    // tap passes 1 as the starting fade.
    FadeUIEvent hide;
    hide.fade = 0;
    hide.duration = 0;
    hide.from = fadeFrom;
    SendEvent(this, hide);
    DailyQuestPopupOpenedEvent open;
    open.Scene = SceneType::MENU;
    open.IsForcedOpen = isForcedOpen;
    SendEvent(this, open);
    // Runs for a forced opening as well as for a tap, and is skipped when the controller has no
    // view of this type.
    if (auto* view = MenuButtonViews::ViewAs<DailyQuestButtonView>(_controller)) view->OnButtonClicked();
}

}  // namespace Game
