#include "game/menu/SettingsMenuButton.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/menu/MenuButtonControllers.h"
#include "game/shell/events/SettingsOpenedEvent.h"
#include "game/ui/buttons/BaseIconButtonModel.h"
#include "game/ui/buttons/IMenuButtonKit.h"
#include "game/ui/colors/ColorProvider.h"

namespace Game {

void SettingsMenuButton::Inject(Lanmere::Tandrel::Injector& in) {
    in(_controller, false);
    in(_colorProvider);
}

void SettingsMenuButton::Prepare(IMenuButtonKit& kit) {
    if (_controller == nullptr) return;
    BaseIconButtonModel model;
    model.OnClick = TANDREL_LISTENER(this, &SettingsMenuButton::OnClick);
    kit.FillButtonModel(model);
    model.ButtonColorData.BackgroundColor = _colorProvider->GetColor(ColorType::MenuGameTopNavButtonPressed);
    model.ButtonColorData.IconColor = _colorProvider->GetColor(ColorType::MenuGameTopNavButtonIcons);
    _controller->InitializeButton(model);
}

void SettingsMenuButton::SetInteractable(bool interactable) { MenuButtonViews::SetInteractable(_controller, interactable); }

void SettingsMenuButton::OnClick() {
    SettingsOpenedEvent open;
    open.Screen = GameScreen::Menu;
    SendEvent(this, open);
}

}  // namespace Game
