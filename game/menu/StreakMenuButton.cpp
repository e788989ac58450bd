/*
 * Runs the menu's streak button from its building to its taps. SetUp keeps the kit, binds the
 * view's listeners, then hides the view or points a popover at it; OnStreakUpdated repeats SetUp,
 * so it has to bear being run again. A tap goes through the kit to hide the menu and then sends an
 * event whose close callback fades the menu back in. Injection must come before SetUp.
 */
#include "game/menu/StreakMenuButton.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "framework/ui/Button.h"
#include "game/daily/StreakPopupViewController.h"
#include "game/daily/StreakService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/StreakButtonPopoverTutorialItem.h"
#include "game/menu/MenuStreakButtonView.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/StreakPopupOpenedEvent.h"
#include "game/shell/events/StreakUpdatedEvent.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/ui/buttons/IMenuButtonKit.h"
#include "game/ui/buttons/MenuButtonShapes.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {

MenuStreakButtonView& StreakMenuButton::BuildView(Platform::Engine::GameObject& parent, Platform::Engine::Vector2 anchor,
                                                  Platform::Engine::Vector2 position) {
    using Platform::Engine::GameObject;
    using Platform::Engine::RectTransform;
    using TemplateLayout::TemplateChild;
    GameObject& object = TemplateChild(parent, "StreakButton");
    RectTransform& rect = MenuButtonShapes::AnchoredSquare(object, anchor, position, 36);
    auto& view = object.AddComponent<MenuStreakButtonView>();
    // The view reaches its parts through these fields alone, so each is filled as its component is
    // added.
    view.rectTransform = &rect;
    view.streakImage = &object.AddComponent<Platform::Engine::Image>();
    view.streakImage->SetSprite(TemplateIcons::Icon("streak"));
    view.streakButton = &object.AddComponent<Lanmere::Tandrel::View::Button>();
    view.streakText = &TemplateLayout::AddText(object, "Days", {0, 0}, {1, 1}, "", 16);
    view.streakOnSprite = TemplateIcons::Icon("streak");
    object.SetActive(false);
    return view;
}

void StreakMenuButton::Inject(Lanmere::Tandrel::Injector& in) {
    // The view and the popup may stay null and are checked before use; the inventory and the
    // service are used unchecked in SetUp.
    in(_view, false);
    in(_popup, false);
    in(_playerInventory);
    in(_streakService);
}

bool StreakMenuButton::PopupCanOpen() const { return _popup != nullptr && _popup->CanOpen(); }

void StreakMenuButton::SetUp(IMenuButtonKit& kit) {
    // Kept before the view check, because OnStreakUpdated needs the kit to run SetUp again.
    _kit = &kit;
    if (_view == nullptr) return;
    _view->InitializeButton(TANDREL_LISTENER(this, &StreakMenuButton::OnClick), TANDREL_LISTENER(this, &StreakMenuButton::OnPress),
                            TANDREL_LISTENER(this, &StreakMenuButton::OnRelease));
    // Follows InitializeButton so that hiding has the last word, whatever the view did there.
    if (!PopupCanOpen()) {
        _view->GetGameObject().SetActive(false);
        return;
    }
    // With a streak of 0 the item is not added, so the popover waits for a set-up that finds a
    // streak of 1 or more.
    if (TutorialInfo::GetTutorialDone(StreakButtonPopoverTutorialItem{}) || _streakService->CurrentStreak() <= 0) return;
    // This item is what the check above looks for, so a later streak update does not bring the
    // popover again.
    _playerInventory->Add<StreakButtonPopoverTutorialItem>(1, "StreakButtonPopoverTutorialDone");
    kit.BlockInput(2.0f);
    kit.ShowDelayedPopover("StreakPopover0", _view->GetRectTransform(), 75, -50);
}

void StreakMenuButton::FollowEvents() {
    FollowEvent<StreakUpdatedEvent>(this, TANDREL_LISTENER(this, &StreakMenuButton::OnStreakUpdated));
}

void StreakMenuButton::UnfollowEvents() {
    // The listener is built afresh, not kept, so it must name the same event, object and method as
    // FollowEvents.
    UnfollowEvent<StreakUpdatedEvent>(this, TANDREL_LISTENER(this, &StreakMenuButton::OnStreakUpdated));
}

void StreakMenuButton::SetInteractable(bool interactable) {
    if (_view == nullptr) return;
    if (interactable) {
        _view->EnableButton();
    } else {
        _view->DisableButton();
    }
}

void StreakMenuButton::OnClick() {
    // Asked again at the tap, before the menu hides: with no popup to close, nothing here would
    // fade the menu back in.
    if (!PopupCanOpen()) return;
    if (_kit != nullptr) _kit->HideMenu();
    StreakPopupOpenedEvent open;
    // The callback captures this button, which therefore has to outlive the open popup.
    open.OnCloseCallback = [this] {
        SendEvent(this, FadeUIIn(0.5f));
    };
    SendEvent(this, open);
}

void StreakMenuButton::OnPress() {
    if (_kit != nullptr) _kit->ButtonPressed();
}

void StreakMenuButton::OnRelease() {
    if (_kit != nullptr) _kit->ButtonReleased();
}

void StreakMenuButton::OnStreakUpdated(const StreakUpdatedEvent& /*event*/) {
    // An update before the first SetUp is dropped; that SetUp reads the current streak itself.
    if (_kit != nullptr) SetUp(*_kit);
}

}  // namespace Game
