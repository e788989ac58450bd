/*
 * Ties a star's pointer-enter trigger to a callback: Initialize fills the entry, and EnableInput
 * later attaches it.
 */
#include "game/ui/buttons/RateUsStarController.h"

#include "framework/tools/SafeListenerExtensions.h"

namespace Game {

// Meant to run once: a second call adds another listener, and each entering would report twice.
void RateUsStarController::Initialize(const RateUsStarModel& model) {
    _view = model.RateUsStarView;
    _eventTrigger = _view != nullptr ? _view->EventTrigger() : nullptr;
    _index = model.Index;
    _onTriggerEnter = model.OnTriggerEnter;
    *_entry = _entry->Add(Lanmere::Tandrel::Listener<void()>::FromCallable(
        [this] { Lanmere::Tandrel::Tools::SafeInvoke(_onTriggerEnter, _index); }, "OnTriggerEnter"));
}

void RateUsStarController::EnableInput() {
    if (_inputEnabled || _eventTrigger == nullptr) return;
    _inputEnabled = true;
    _eventTrigger->Attach(_entry);
}

void RateUsStarController::SetSelected(bool state, int selectionOrder, const IRateUsStarView::Action& onAnimation) {
    // The state starts as false, so deselecting a fresh star does nothing.
    if (state == _state) return;
    _state = state;
    if (_view != nullptr) _view->SetSelected(state, selectionOrder, onAnimation);
}

}  // namespace Game
