#include "game/menu/PlayButtonController.h"

#include "framework/listeners/Listener.h"

namespace Game {

void PlayButtonController::InitializeButton(const BaseTextButtonModel& model) {
    if (view_.text != nullptr) {
        view_.text->SetText(model.Text);
        view_.text->SetColor(model.ColorData.TextColor);
    }
    if (view_.background != nullptr) view_.background->SetColor(model.ColorData.BackgroundColor);
    Lanmere::Tandrel::View::Button* button = view_.button;
    if (button == nullptr) return;
    button->ButtonClickEvent = {};
    button->PointerDownEvent = {};
    button->PointerUpEvent = {};
    using Action = Lanmere::Tandrel::Listener<void()>;
    if (model.OnClick) button->ButtonClickEvent += Action::FromCallable(model.OnClick, "OnClick");
    if (model.OnPress) button->PointerDownEvent += Action::FromCallable(model.OnPress, "OnPress");
    if (model.OnRelease) button->PointerUpEvent += Action::FromCallable(model.OnRelease, "OnRelease");
}

}  // namespace Game
