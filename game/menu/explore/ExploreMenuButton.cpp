/*
 * Runs the menu's explore button. SetUp decides on each call whether the button and its badge
 * show, binds the listeners through the model and gives the one-time popover. The inventory links
 * the calls: OnPress raises the stored badge value to the set number, and the next SetUp compares
 * the two. OnClick then clears the drawn badge, fades the menu out and opens the explore screen.
 */
#include "game/menu/explore/ExploreMenuButton.h"

#include <cstdint>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/ExploreSetBadgeShowItem.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXController.h"
#include "game/seasonal/ExploreService.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/ShowExploreScreenEvent.h"
#include "game/shell/items/ExploreTutorialItem.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/ui/buttons/BaseBadgeButtonModel.h"
#include "game/ui/buttons/ExploreButtonController.h"
#include "game/ui/buttons/IMenuButtonKit.h"
#include "game/ui/buttons/MainMenuExploreButtonView.h"
#include "game/ui/buttons/MenuButtonShapes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

MainMenuExploreButtonView& ExploreMenuButton::BuildView(Platform::Engine::GameObject& parent, Platform::Engine::Vector2 anchor,
                                                        Platform::Engine::Vector2 position) {
    auto& view = MenuButtonShapes::RoundButton<MainMenuExploreButtonView>(parent, "ExploreButton", "explore", anchor, position);
    view.GetGameObject().GetComponent<Platform::Engine::RectTransform>()->SetPivot({0.5f, 0.5f});
    view.badgeView = &MenuButtonShapes::CountBadge(view.GetGameObject());
    view.GetGameObject().SetActive(false);
    return view;
}

void ExploreMenuButton::Inject(Lanmere::Tandrel::Injector& in) {
    in(_controller, false);
    in(_playerInventory);
    in(_soundManager);
    in(_exploreService);
}

void ExploreMenuButton::SetUp(IMenuButtonKit& kit) {
    _kit = &kit;
    // The controller is optional. As the listeners are bound only past this check, OnClick can use
    // it unchecked.
    if (_controller == nullptr || _controller->GetView() == nullptr) return;
    const bool visible = _exploreService->ShouldExploreButtonVisible();
    MenuButtonViews::SetActive(_controller, visible);
    if (!visible) return;
    // With set 5 and a stored value of 4 the badge shows if the service allows it; once a press
    // has stored 5, the values match and it does not.
    const bool badge = _playerInventory->Get<ExploreSetBadgeShowItem>() != _playerInventory->Get<SetNumberItem>() &&
                       _exploreService->CanShowExploreBadge();
    ExploreButtonModel model;
    kit.FillFeatureModel(model);
    model.OnPress = TANDREL_LISTENER(this, &ExploreMenuButton::OnPress);
    model.OnClick = TANDREL_LISTENER(this, &ExploreMenuButton::OnClick);
    model.IsBadgeActive = badge;
    _controller->InitializeButton(model);
    if (TutorialInfo::GetTutorialDone(ExploreTutorialItem{})) return;
    // Recorded as the popover is given, so later set-ups return at the check above.
    _playerInventory->Add<ExploreTutorialItem>(1, "ExplorePopoverTutorialDone");
    kit.BlockInput(2.0f);
    // Must follow InitializeButton, whose model may carry a false badge; the first show has the
    // badge on in either case.
    MenuButtonViews::SetBadge(_controller, true);
    kit.ShowDelayedPopover("ExplorePopoverDesc", MenuButtonViews::RectOf(_controller), 135, 0);
}

void ExploreMenuButton::OnPress() {
    if (_kit != nullptr) _kit->ButtonPressed();
    const std::int32_t set = _playerInventory->Get<SetNumberItem>();
    const std::int32_t shown = _playerInventory->Get<ExploreSetBadgeShowItem>();
    // The inventory adds rather than assigns, so the difference is added: set 5 and shown 3 add 2,
    // giving 5. An equal set adds nothing.
    if (set > shown) _playerInventory->Add<ExploreSetBadgeShowItem>(set - shown, "ExplorePopoverTutorialDone");
}

void ExploreMenuButton::OnClick() {
    // OnPress changed only the stored value, so the drawn badge is cleared here; a press that
    // never becomes a click leaves it drawn until the next SetUp.
    MenuButtonViews::SetBadge(_controller, false);
    SendEvent(this, FadeUIOut(0, {}, true));
    VFXController::StopAllBackgroundVFX();
    ShowExploreScreenEvent open;
    open.isOpening = true;
    SendEvent(this, open);
    _soundManager->PlayExplorePageEntry();
}

}  // namespace Game
