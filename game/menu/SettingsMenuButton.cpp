/*
 * Builds the menu's settings button and connects it to the popup through an event. Prepare hands
 * the controller a model with the click listener and colours, SetUp shows the button only if the
 * popup can open, and a tap sends SettingsOpenedEvent instead of calling the popup itself.
 */
#include "game/menu/SettingsMenuButton.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "framework/ui/Button.h"
#include "game/menu/MenuButtonControllers.h"
#include "game/profile/BaseSettingsViewController.h"
#include "game/shell/events/SettingsOpenedEvent.h"
#include "game/ui/buttons/BaseIconButtonModel.h"
#include "game/ui/buttons/IMenuButtonKit.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/buttons/MenuButtonShapes.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

IconButtonView& SettingsMenuButton::BuildView(Platform::Engine::GameObject& parent, Platform::Engine::Vector2 anchor,
                                              Platform::Engine::Vector2 position) {
    using Platform::Engine::GameObject;
    using Platform::Engine::RectTransform;
    using TemplateLayout::TemplateChild;
    GameObject& object = TemplateChild(parent, "SettingsButton");
    // The one square serves as both the view's own rectangle and its background, so the two share
    // size and position.
    RectTransform& rect = MenuButtonShapes::AnchoredSquare(object, anchor, position, 40);
    auto& view = object.AddComponent<IconButtonView>();
    view.selfRectTransform = &rect;
    view.backGroundRectTransform = &rect;
    view.backgroundImage = &object.AddComponent<Platform::Engine::Image>();
    // An alpha of 1/255 leaves this image practically invisible; what the player sees is the icon.
    view.backgroundImage->SetColor({1, 1, 1, 1.0f / 255.0f});
    view.button = &object.AddComponent<Lanmere::Tandrel::View::Button>();
    // The gear stands on the set's picture, as the level's back button does: its disc is clear.
    view.backgroundColorImage = &TemplateLayout::AddImage(object, "Background", {0, 0}, {1, 1}, {1, 1, 1, 0});
    view.backgroundColorImage->SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(40)));
    // The anchors from 0.25 to 0.75 keep the icon in the middle half of the button in both
    // directions.
    view.iconImage = &TemplateLayout::AddImage(object, "Icon", {0.25f, 0.25f}, {0.75f, 0.75f}, {1, 1, 1, 1});
    view.iconImage->SetSprite(TemplateIcons::Icon("settings"));
    return view;
}

void SettingsMenuButton::Inject(Lanmere::Tandrel::Injector& in) {
    in(_controller, false);
    in(_popup, false);
    // Required, unlike the two above: Prepare uses it without a null test.
    in(_colorProvider);
}

bool SettingsMenuButton::PopupCanOpen() const { return _popup != nullptr && _popup->CanOpen(); }

void SettingsMenuButton::Prepare(IMenuButtonKit& kit) {
    if (_controller == nullptr) return;
    BaseIconButtonModel model;
    model.OnClick = TANDREL_LISTENER(this, &SettingsMenuButton::OnClick);
    kit.FillButtonModel(model);
    // Set after the kit has filled the model, so these two colours are the ones that reach the
    // controller.
    model.ButtonColorData.BackgroundColor = _colorProvider->GetColor(ColorType::MenuGameTopNavButtonPressed);
    model.ButtonColorData.IconColor = _colorProvider->GetColor(ColorType::MenuGameTopNavButtonIcons);
    _controller->InitializeButton(model);
}

void SettingsMenuButton::SetUp(IMenuButtonKit& /*kit*/) { MenuButtonViews::SetActive(_controller, PopupCanOpen()); }

void SettingsMenuButton::SetInteractable(bool interactable) { MenuButtonViews::SetInteractable(_controller, interactable); }

void SettingsMenuButton::OnClick() {
    // Asked again at the tap, since the answer may have changed after SetUp showed the button.
    if (!PopupCanOpen()) return;
    SettingsOpenedEvent open;
    open.Screen = GameScreen::Menu;
    SendEvent(this, open);
}

}  // namespace Game
