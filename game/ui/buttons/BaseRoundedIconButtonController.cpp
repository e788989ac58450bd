/*
 * Adds the model's colours to the common button initialisation; the cast yields null for any other
 * model type, which then leaves the colours alone.
 */
#include "game/ui/buttons/BaseRoundedIconButtonController.h"

#include "game/ui/buttons/RoundedIconButtonView.h"
#include "game/ui/buttons/RoundedIconButtonViewModel.h"

namespace Game {

BaseRoundedIconButtonController::BaseRoundedIconButtonController(RoundedIconButtonView* view)
    : BaseButtonController(view), _roundedIconButtonView(view) {}

void BaseRoundedIconButtonController::InitializeButton(const BaseButtonModel& model) {
    BaseButtonController::InitializeButton(model);
    const auto* typed = dynamic_cast<const RoundedIconButtonViewModel*>(&model);
    // Testing _view covers _roundedIconButtonView because the constructor passes the same pointer
    // to both.
    if (typed != nullptr && _view != nullptr) _roundedIconButtonView->SetColors(typed->ButtonColorData);
}

}  // namespace Game
