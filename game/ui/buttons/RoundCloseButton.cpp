/*
 * Builds a complete close button in code under the given parent. One square object carries the
 * view, the touch image and the click component, and two child images draw the disc and the cross.
 * The view's references are filled in by hand here, and the object is returned inactive, so
 * whoever shows the popup has to activate it.
 */
#include "game/ui/buttons/RoundCloseButton.h"

#include "framework/ui/Button.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

IconButtonView& MakeRoundCloseButton(Platform::Engine::GameObject& parent, Platform::Engine::Vector2 position,
                                     Platform::Engine::Color iconColor) {
    constexpr float SIDE = 44;
    Platform::Engine::RectTransform& rect = TemplateLayout::Centred(parent, "CloseButton", position, {SIDE, SIDE});
    Platform::Engine::GameObject& object = rect.GetGameObject();
    auto& close = object.AddComponent<IconButtonView>();
    close.selfRectTransform = &rect;
    close.backGroundRectTransform = &rect;
    close.backgroundImage = &object.AddComponent<Platform::Engine::Image>();
    // 1/255 is the smallest alpha above zero in an 8-bit colour, so the square stays practically
    // invisible.
    close.backgroundImage->SetColor({1, 1, 1, 1.0f / 255.0f});
    close.button = &object.AddComponent<Lanmere::Tandrel::View::Button>();
    // At alpha 0 the disc is not seen until something recolours it.
    close.backgroundColorImage = &TemplateLayout::AddImage(object, "Background", {0, 0}, {1, 1}, {1, 1, 1, 0});
    close.backgroundColorImage->SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(static_cast<int>(SIDE))));
    // The cross covers the middle 0.56 of each side, about 24.6 of the 44 units.
    close.iconImage = &TemplateLayout::AddImage(object, "Icon", {0.22f, 0.22f}, {0.78f, 0.78f}, iconColor);
    close.iconImage->SetSprite(TemplateIcons::Icon("close"));
    object.SetActive(false);
    return close;
}

}  // namespace Game
