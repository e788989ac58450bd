/*
 * Exposes the rectangle of the back button's view, or null when there is no view.
 */
#include "game/ui/buttons/BackButtonController.h"

#include "game/ui/buttons/BaseSoviButtonView.h"

namespace Game {

Platform::Engine::RectTransform* BackButtonController::ViewRectTransform() const {
    return _view != nullptr ? _view->SelfRectTransform() : nullptr;
}

}  // namespace Game
