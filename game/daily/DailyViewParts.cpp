/*
 * Makes small template parts on top of TemplateLayout: an anchored child, a rounded sprite and a
 * complete close button, which uses Child for both its own rectangle and its icon.
 */
#include "game/daily/DailyViewParts.h"

#include "framework/ui/Button.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game::DailyViewParts {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;

RectTransform& Child(GameObject& parent, const char* name, Vector2 position, Vector2 size, Vector2 anchor) {
    return TemplateLayout::Anchored(parent, name, position, size, anchor);
}

// The casts drop fractions, so a size of 84.9 by 40.5 gives a texture of 84 by 40.
std::shared_ptr<Platform::Engine::Sprite> Rounded(Vector2 size, float radius) {
    return Platform::Engine::Sprite::Create(
        Platform::Engine::Texture2D::RoundedRectangle(static_cast<int>(size.x), static_cast<int>(size.y), radius));
}

IconButtonView& CloseButton(GameObject& parent, const char* name, Vector2 position, Vector2 anchor) {
    // The anchor applies to the button as a whole. The icon inside takes the default middle
    // anchor, and at 18 across in 48 it leaves 15 on each side.
    RectTransform& rect = Child(parent, name, position, {48, 48}, anchor);
    GameObject& object = rect.GetGameObject();
    auto& fill = object.AddComponent<Image>();
    fill.SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(48)));
    RectTransform& iconRect = Child(object, "Icon", {0, 0}, {18, 18});
    auto& icon = iconRect.GetGameObject().AddComponent<Image>();
    icon.SetSprite(TemplateIcons::Icon("close"));
    // Touches on the icon pass to the fill, which sits on the same object as the Button component.
    icon.SetRaycastTarget(false);
    auto& close = object.AddComponent<IconButtonView>();
    // One rectangle serves as both the button's own and its background's, so resizing or moving
    // either affects the whole button, icon included.
    close.selfRectTransform = &rect;
    close.backGroundRectTransform = &rect;
    close.backgroundColorImage = &fill;
    close.iconImage = &icon;
    close.iconImageRectTransform = &iconRect;
    close.button = &object.AddComponent<Lanmere::Tandrel::View::Button>();
    return close;
}

}  // namespace Game::DailyViewParts
