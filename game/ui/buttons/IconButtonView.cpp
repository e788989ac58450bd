#include "game/ui/buttons/IconButtonView.h"

#include "framework/ui/Button.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

void IconButtonView::InitializeButton(const BaseIconButtonModel& model) {
    if (button != nullptr) {
        button->ResetAllListeners();
        button->ButtonClickEvent = model.OnClick;
        button->PointerDownEvent = model.OnPress;
        button->PointerUpEvent = model.OnRelease;
    }
    SetColors(model.ButtonColorData);
}

void IconButtonView::SetColors(const IconButtonColorData& colors) {
    if (background != nullptr) background->SetColor(colors.BackgroundColor);
    if (icon != nullptr) icon->SetColor(colors.IconColor);
}

Platform::Engine::RectTransform* IconButtonView::RectTransform() const {
    return GetGameObject().GetComponent<Platform::Engine::RectTransform>();
}

void IconButtonView::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(button);
    map.Remap(background);
    map.Remap(icon);
    map.Remap(iconRectTransform);
}

}  // namespace Game
