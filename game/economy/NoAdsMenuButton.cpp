/*
 * Builds the menu's no-ads button and decides at each set-up whether it shows. SetUp asks the
 * helper, then either hides the button or fills its model, places it in the column and plays the
 * one-time intro. A tap only sends an event; the purchase callback inside it comes back here to
 * hide the button.
 */
#include "game/economy/NoAdsMenuButton.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/economy/NoAdsButtonHelper.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/NoAdsTutorialItem.h"
#include "game/shell/events/NoAdPopupOpenedEvent.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/ui/buttons/BaseBadgeButtonModel.h"
#include "game/ui/buttons/BaseDoubleIconButtonView.h"
#include "game/ui/buttons/IMenuButtonKit.h"
#include "game/ui/buttons/MenuButtonShapes.h"
#include "game/ui/buttons/NoAdsButtonController.h"
#include "game/ui/buttons/NoAdsButtonView.h"
#include "game/ui/layout/TemplateIcons.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector2.h"

namespace Game {

NoAdsButtonView& NoAdsMenuButton::BuildView(Platform::Engine::GameObject& parent, Platform::Engine::Vector2 anchor,
                                            Platform::Engine::Vector2 position) {
    auto& view = MenuButtonShapes::RoundButton<NoAdsButtonView>(parent, "NoAdsButton", "noads", anchor, position);
    // One pictogram for every language: the crossed-out ad frame carries no words.
    view.noAdsSprite = TemplateIcons::Icon("noads");
    view.noAdsENSprite = view.noAdsSprite;
    return view;
}

void NoAdsMenuButton::Inject(Lanmere::Tandrel::Injector& in) {
    in(_controller, false);
    // SetUp tests the controller and the helper for null but uses the inventory directly, so the
    // inventory has to be bound.
    in(_playerInventory);
    in(_noAdsButtonHelper, false);
}

void NoAdsMenuButton::SetUp(IMenuButtonKit& kit) {
    if (_controller == nullptr) return;
    const bool shown = _noAdsButtonHelper != nullptr && _noAdsButtonHelper->ShouldShowNoAdsButtonMenu();
    if (!shown) {
        MenuButtonViews::SetActive(_controller, false);
        return;
    }
    // Switched on again explicitly, since an earlier set-up or a purchase may have hidden the same
    // button.
    MenuButtonViews::SetActive(_controller, true);
    BaseBadgeButtonModel model;
    kit.FillFeatureModel(model);
    model.OnClick = TANDREL_LISTENER(this, &NoAdsMenuButton::OnClick);
    _controller->InitializeButton(model);
    kit.EnterColumn(MenuColumn::Right, _controller);
    if (TutorialInfo::GetTutorialDone(NoAdsTutorialItem{})) return;
    // The mark is stored before the intro and even when the view is of another type, so the
    // introduction is not tried again at the next set-up.
    _playerInventory->Add<NoAdsTutorialItem>(1, "NoAdsTutorialDone");
    if (auto* view = MenuButtonViews::ViewAs<BaseDoubleIconButtonView>(_controller)) kit.PlayButtonIntro(*view, "NoAdsPopover0", -135);
}

void NoAdsMenuButton::SetInteractable(bool interactable) {
    MenuButtonViews::SetInteractable(_controller, interactable);
}

void NoAdsMenuButton::OnClick() {
    NoAdPopupOpenedEvent open;
    open.OnCloseCallback = [] {};
    // The callback holds a plain pointer to this object, which must therefore still exist when the
    // purchase is reported.
    open.OnPurchaseCallback = [this] { MenuButtonViews::SetActive(_controller, false); };
    SendEvent(this, open);
}

}  // namespace Game
