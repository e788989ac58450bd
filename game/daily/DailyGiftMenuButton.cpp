/*
 * Keeps one menu button in step with the gift service. SetUp does the main work: it refreshes the
 * gift data, hides or fills the button, and may introduce it or start the hourly timer. A tap
 * leaves as DailyGiftButtonPressedEvent, and HourlyFreeGiftClaimedEvent comes back as the signal
 * to start the timer, whose callback sets the badge again. Dismiss ends that timer.
 */
#include "game/daily/DailyGiftMenuButton.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/daily/DailyGiftPopupViewController.h"
#include "game/daily/DailyGiftService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/DailyGiftTutorialItem.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/DailyGiftButtonPressedEvent.h"
#include "game/shell/events/HourlyFreeGiftClaimedEvent.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/ui/buttons/BaseBadgeButtonModel.h"
#include "game/ui/buttons/BaseDoubleIconButtonView.h"
#include "game/ui/buttons/DailyGiftButtonController.h"
#include "game/ui/buttons/DailyGiftButtonView.h"
#include "game/ui/buttons/IMenuButtonKit.h"
#include "game/ui/buttons/MenuButtonShapes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector2.h"

namespace Game {

DailyGiftButtonView& DailyGiftMenuButton::BuildView(Platform::Engine::GameObject& parent, Platform::Engine::Vector2 anchor,
                                                    Platform::Engine::Vector2 position) {
    auto& view = MenuButtonShapes::RoundButton<DailyGiftButtonView>(parent, "DailyGiftButton", "gift", anchor, position);
    view.badgeView = &MenuButtonShapes::CountBadge(view.GetGameObject());
    return view;
}

// The controller and the popup are requested with false and may be null, which SetUp and
// PopupCanOpen check. The other three are used without a check.
void DailyGiftMenuButton::Inject(Lanmere::Tandrel::Injector& in) {
    in(_controller, false);
    in(_popup, false);
    in(_monoActionService);
    in(_playerInventory);
    in(_dailyGiftService);
}

bool DailyGiftMenuButton::PopupCanOpen() const { return _popup != nullptr && _popup->CanOpen(); }

void DailyGiftMenuButton::SetUp(IMenuButtonKit& kit) {
    // Kept past this call for OnClick, so the kit has to outlive the button's clicks.
    _kit = &kit;
    if (_controller == nullptr) return;
    // Comes before the visibility, badge and hourly questions below, which depend on the service's
    // data.
    _dailyGiftService->DataControl();
    if (!PopupCanOpen() || !_dailyGiftService->ShouldShowButtonOnMenu()) {
        MenuButtonViews::SetActive(_controller, false);
        return;
    }
    MenuButtonViews::SetActive(_controller, true);
    DailyGiftButtonModel model;
    kit.FillFeatureModel(model);
    model.OnClick = TANDREL_LISTENER(this, &DailyGiftMenuButton::OnClick);
    model.IsBadgeActive = _dailyGiftService->ShouldShowBadge();
    _controller->InitializeButton(model);
    kit.EnterColumn(MenuColumn::Right, _controller);
    if (!TutorialInfo::GetTutorialDone(DailyGiftTutorialItem{})) {
        // Hidden before PlayButtonIntro gets the view. The tutorial item is added before the intro
        // starts, not when it ends.
        MenuButtonViews::SetActive(_controller, false);
        _playerInventory->Add<DailyGiftTutorialItem>(1, "DailyGiftTutorialDone");
        if (auto* view = MenuButtonViews::ViewAs<BaseDoubleIconButtonView>(_controller)) {
            kit.PlayButtonIntro(*view, "DailyGiftPopover0", -140);
        }
    }
    // Covers a gift claimed before this SetUp, for which no new event arrives.
    if (_dailyGiftService->HourlyGiftClaimed()) StartTimer();
}

void DailyGiftMenuButton::FollowEvents() {
    FollowEvent<HourlyFreeGiftClaimedEvent>(this, TANDREL_LISTENER(this, &DailyGiftMenuButton::HourlyGiftClaimed));
}

void DailyGiftMenuButton::UnfollowEvents() {
    UnfollowEvent<HourlyFreeGiftClaimedEvent>(this, TANDREL_LISTENER(this, &DailyGiftMenuButton::HourlyGiftClaimed));
}

void DailyGiftMenuButton::SetInteractable(bool interactable) {
    MenuButtonViews::SetInteractable(_controller, interactable);
}

void DailyGiftMenuButton::Dismiss() {
    // The timer's callback captures this, so the routine must not outlive the button.
    if (_timer.IsRunning()) _monoActionService->RemoveCoroutine(_timer);
    _timer = {};
}

void DailyGiftMenuButton::OnClick() {
    if (!PopupCanOpen()) return;
    MenuButtonViews::SetBadge(_controller, false);
    if (_kit != nullptr) _kit->HideMenu();
    SendEvent(this, DailyGiftButtonPressedEvent{});
}

void DailyGiftMenuButton::StartTimer() {
    // SetUp and the claim event can both get here; removing a running routine first keeps it to
    // one timer.
    if (_timer.IsRunning()) _monoActionService->RemoveCoroutine(_timer);
    _timer = _monoActionService->AddCoroutine(_dailyGiftService->MenuTimerUpdate([this] { UpdateBadge(); }), true);
}

void DailyGiftMenuButton::UpdateBadge() {
    // Drops the handle, so a later StartTimer or Dismiss has no old routine to remove.
    _timer = {};
    MenuButtonViews::SetBadge(_controller, _dailyGiftService->ShouldShowBadge());
}

void DailyGiftMenuButton::HourlyGiftClaimed(const HourlyFreeGiftClaimedEvent& /*event*/) { StartTimer(); }

}  // namespace Game
