/*
 * Adds colouring to the base set-up: a BaseTextButtonModel passes its ColorData to the view, and a
 * model of another kind gets the base set-up only.
 */
#include "game/ui/buttons/TextButtonController.h"

#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/buttons/TextButtonView.h"

namespace Game {

void TextButtonController::InitializeButton(const BaseButtonModel& model) {
    BaseTextButtonController::InitializeButton(model);
    const auto* typed = dynamic_cast<const BaseTextButtonModel*>(&model);
    if (typed != nullptr && _view != nullptr) _textButtonView->SetColors(typed->ColorData);
}

}  // namespace Game
