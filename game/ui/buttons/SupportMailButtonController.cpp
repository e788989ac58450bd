/*
 * Runs the base set-up first and then sets the label to the icon tag plus the model's text, so
 * this label is the one that remains.
 */
#include "game/ui/buttons/SupportMailButtonController.h"

#include "game/ui/buttons/BaseButtonModel.h"
#include "game/ui/buttons/TextButtonView.h"

namespace Game {

void SupportMailButtonController::InitializeButton(const BaseButtonModel& model) {
    BaseTextButtonController::InitializeButton(model);
    if (_view != nullptr) _textButtonView->SetText(ICON_TEXT + model.Text);
}

}  // namespace Game
