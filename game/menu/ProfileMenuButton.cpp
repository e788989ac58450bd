/*
 * Sets up the profile button from the menu kit and opens the introduction popup on a tap. The view
 * is built inactive, and SetUp then fills the model, decides the visibility and puts the current
 * avatar's icon on the front. The same popup test governs both the visibility and the click.
 */
#include "game/menu/ProfileMenuButton.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/menu/ProfileButtonController.h"
#include "game/menu/ProfileColorConfigProvider.h"
#include "game/profile/IProfileIntroductionPopup.h"
#include "game/profile/ProfileService.h"
#include "game/shell/events/ProfileIntroductionPopupOpenedEvent.h"
#include "game/ui/buttons/BaseBadgeButtonModel.h"
#include "game/ui/buttons/BaseDoubleIconButtonView.h"
#include "game/ui/buttons/IMenuButtonKit.h"
#include "game/ui/buttons/MenuButtonShapes.h"
#include "game/ui/buttons/ProfileButtonView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/Image.h"

namespace Game {

ProfileButtonView& ProfileMenuButton::BuildView(Platform::Engine::GameObject& parent, Platform::Engine::Vector2 anchor,
                                                Platform::Engine::Vector2 position) {
    auto& view = MenuButtonShapes::RoundButton<ProfileButtonView>(parent, "ProfileButton", "profile", anchor, position);
    // Keeps the button out of sight until SetUp has checked its conditions.
    view.GetGameObject().SetActive(false);
    return view;
}

void ProfileMenuButton::Inject(Lanmere::Tandrel::Injector& in) {
    in(_controller, false);
    in(_popup, false);
    in(_profileService, false);
    in(_profileColorConfigProvider, false);
}

bool ProfileMenuButton::PopupCanOpen() const { return _popup != nullptr && _popup->CanOpen(); }

void ProfileMenuButton::SetUp(IMenuButtonKit& kit) {
    if (_controller == nullptr || _controller->GetView() == nullptr) return;
    BaseBadgeButtonModel model;
    kit.FillFeatureModel(model);
    // Bound after the kit has filled the model, so the kit's values cannot replace this handler.
    model.OnClick = TANDREL_LISTENER(this, &ProfileMenuButton::OnClick);
    _controller->InitializeButton(model);
    // Without a profile service the button is hidden, as it is when the profile's conditions are
    // not met or the popup cannot open.
    MenuButtonViews::SetActive(_controller, _profileService != nullptr && _profileService->IsActiveAndConditionsMet() && PopupCanOpen());
    auto* view = MenuButtonViews::ViewAs<BaseDoubleIconButtonView>(_controller);
    if (view != nullptr && view->FrontImage() != nullptr && _profileColorConfigProvider != nullptr) {
        // Set after InitializeButton, so the avatar's icon is the last one applied; later avatar
        // changes reach the button through ProfileButtonController.
        view->FrontImage()->SetSprite(_profileColorConfigProvider->GetCurrentIcon());
    }
}

void ProfileMenuButton::SetInteractable(bool interactable) { MenuButtonViews::SetInteractable(_controller, interactable); }

void ProfileMenuButton::OnClick() {
    // Tested again because the popup's state may have changed since SetUp.
    if (!PopupCanOpen()) return;
    SendEvent(this, ProfileIntroductionPopupOpenedEvent{});
}

}  // namespace Game
