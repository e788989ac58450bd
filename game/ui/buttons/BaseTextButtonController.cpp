/*
 * Defines the constructor where TextButtonView is complete and can convert to the base's view
 * type.
 */
#include "game/ui/buttons/BaseTextButtonController.h"

#include "game/ui/buttons/TextButtonView.h"

namespace Game {

BaseTextButtonController::BaseTextButtonController(TextButtonView* view)
    : BaseButtonController(view), _textButtonView(view) {}

}  // namespace Game
