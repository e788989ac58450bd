/*
 * Defines the constructor where ToggleButtonView is complete and can convert to the base's view
 * type.
 */
#include "game/ui/buttons/BaseToggleButtonController.h"

#include "game/ui/buttons/ToggleButtonView.h"

namespace Game {

BaseToggleButtonController::BaseToggleButtonController(ToggleButtonView* view)
    : BaseButtonController(view), _toggleButtonView(view) {}

}  // namespace Game
