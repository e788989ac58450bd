/*
 * Keeps the view under its own type, beside the base pointer, for subclasses to use.
 */
#include "game/ui/buttons/BaseCircleButtonController.h"

#include "game/ui/buttons/CircleButtonView.h"

namespace Game {

BaseCircleButtonController::BaseCircleButtonController(CircleButtonView* view)
    : BaseButtonController(view), _circleButtonView(view) {}

}  // namespace Game
