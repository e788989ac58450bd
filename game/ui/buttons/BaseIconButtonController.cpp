/*
 * Adds one step to the base button initialisation: painting the view from the model's icon
 * colours.
 */
#include "game/ui/buttons/BaseIconButtonController.h"

#include "game/ui/buttons/BaseIconButtonModel.h"
#include "game/ui/buttons/IconButtonView.h"

namespace Game {

BaseIconButtonController::BaseIconButtonController(IconButtonView* view)
    : BaseButtonController(view), _iconButtonView(view) {}

void BaseIconButtonController::InitializeButton(const BaseButtonModel& model) {
    BaseButtonController::InitializeButton(model);
    const auto* typed = dynamic_cast<const BaseIconButtonModel*>(&model);
    // A model of another type casts to null and leaves the view's colours alone.
    if (typed != nullptr && _view != nullptr) _iconButtonView->SetColors(typed->ButtonColorData);
}

}  // namespace Game
