/*
 * Converting the view to its base pointer needs DefaultButtonView's full definition, hence the
 * include here.
 */
#include "game/ui/buttons/BaseDefaultButtonController.h"

#include "game/ui/buttons/DefaultButtonView.h"

namespace Game {

BaseDefaultButtonController::BaseDefaultButtonController(DefaultButtonView* view)
    : BaseButtonController(view), _defaultButtonView(view) {}

}  // namespace Game
