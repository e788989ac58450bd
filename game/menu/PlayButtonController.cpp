#include "game/menu/PlayButtonController.h"


namespace Game {

void PlayButtonController::InitializeButton(const BaseTextButtonModel& model) {
    if (view_.text != nullptr) {
        view_.text->SetText(model.Text);
        view_.text->SetColor(model.ColorData.TextColor);
    }
    if (view_.background != nullptr) view_.background->SetColor(model.ColorData.BackgroundColor);
    Lanmere::Tandrel::View::Button* button = view_.button;
    if (button == nullptr) return;
    button->ButtonClickEvent = model.OnClick;
    button->PointerDownEvent = model.OnPress;
    button->PointerUpEvent = model.OnRelease;
}

}  // namespace Game
