/*
 * Adds one step to the base button initialisation: painting the rounded view from the text button
 * model's colours.
 */
#include "game/ui/buttons/BaseRoundedButtonController.h"

#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/buttons/RoundedButtonView.h"

namespace Game {

BaseRoundedButtonController::BaseRoundedButtonController(RoundedButtonView* view)
    : BaseButtonController(view), _roundedButtonView(view) {}

void BaseRoundedButtonController::InitializeButton(const BaseButtonModel& model) {
    BaseButtonController::InitializeButton(model);
    const auto* typed = dynamic_cast<const BaseTextButtonModel*>(&model);
    // The pointer cast yields null for another model type, which then leaves the colours
    // untouched.
    if (typed != nullptr && _view != nullptr) _roundedButtonView->SetColors(typed->ColorData);
}

}  // namespace Game
