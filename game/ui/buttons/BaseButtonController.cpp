/*
 * Passes the owner's calls on to the view given at construction. Each method checks for a null
 * view first, so a controller without one can still be called: sizes read 0 and the other calls do
 * nothing.
 */
#include "game/ui/buttons/BaseButtonController.h"

#include "game/ui/buttons/BaseSoviButtonView.h"

namespace Game {

void BaseButtonController::InitializeButton(const BaseButtonModel& model) {
    if (_view != nullptr) _view->InitializeButton(model);
}

float BaseButtonController::GetWidth() const { return _view != nullptr ? _view->Width() : 0.0f; }

float BaseButtonController::GetHeight() const { return _view != nullptr ? _view->Height() : 0.0f; }

void BaseButtonController::EnableButton() {
    if (_view != nullptr) _view->SetInteractable(true);
}

void BaseButtonController::DisableButton() {
    if (_view != nullptr) _view->SetInteractable(false);
}

}  // namespace Game
