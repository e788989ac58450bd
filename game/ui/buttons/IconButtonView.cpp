#include "game/ui/buttons/IconButtonView.h"

#include "framework/listeners/Listener.h"
#include "framework/ui/Button.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

namespace {

Lanmere::Tandrel::Listener<void()> Action(std::function<void()> action, const char* name) {
    return Lanmere::Tandrel::Listener<void()>::FromCallable(
        [action = std::move(action)] {
            if (action) action();
        },
        name);
}

}  // namespace

void IconButtonView::InitializeButton(const BaseIconButtonModel& model) {
    if (button != nullptr) {
        button->ResetAllListeners();
        button->ButtonClickEvent += Action(model.OnClick, "OnClick");
        button->PointerDownEvent += Action(model.OnPress, "OnPress");
        button->PointerUpEvent += Action(model.OnRelease, "OnRelease");
    }
    SetColors(model.ButtonColorData);
}

void IconButtonView::SetColors(const BaseIconButtonModel::IconButtonColorData& colors) {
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
