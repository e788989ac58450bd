/*
 * Assembles a small rounded text button in code. The root object carries the view, the touch image
 * and the click component, while the fill and the label are children stretched over it. The view's
 * references are set by hand, and the button is returned without text or click wiring, which its
 * InitializeButton supplies.
 */
#include "game/ui/buttons/SmallRoundedButton.h"

#include "framework/ui/Button.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {

RoundedButtonView& MakeSmallRoundedButton(Platform::Engine::GameObject& parent, const std::string& name, Platform::Engine::Vector2 position,
                                          Platform::Engine::Vector2 size, const SmallRoundedButtonLook& look) {
    Platform::Engine::RectTransform& rect = TemplateLayout::Centred(parent, name, position, size);
    Platform::Engine::GameObject& object = rect.GetGameObject();
    // isAutoSizingEnabled keeps its default of true, so a later SetSizeDelta may replace `size`
    // and the corners; a caller that needs a fixed size turns it off.
    auto& button = object.AddComponent<RoundedButtonView>();
    button.selfRectTransform = &rect;
    button.backGroundRectTransform = &rect;
    button.backgroundImage = &object.AddComponent<Platform::Engine::Image>();
    button.backgroundImage->SetColor({1, 1, 1, 1.0f / 255.0f});
    button.button = &object.AddComponent<Lanmere::Tandrel::View::Button>();
    button.backgroundColorImage = &TemplateLayout::AddImage(object, "Fill", {0, 0}, {1, 1}, look.fill);
    // In the default look the radius 7 is half the height 14, which makes the ends full half
    // circles.
    button.backgroundColorImage->SetSprite(Platform::Engine::Sprite::Create(
        Platform::Engine::Texture2D::RoundedRectangle(look.pictureWidth, look.pictureHeight, static_cast<float>(look.pictureRadius))));
    button.buttonText = &TemplateLayout::AddText(object, "Label", {0, 0}, {1, 1}, "", look.fontSize);
    return button;
}

}  // namespace Game
