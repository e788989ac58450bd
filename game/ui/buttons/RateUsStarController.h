#pragma once

#include <memory>

#include "game/ui/buttons/IRateUsStarView.h"
#include "game/ui/buttons/PointerEnterTrigger.h"
#include "game/ui/buttons/RateUsStarModel.h"

namespace Game {

// Drives one star of the rate-us popup. Initialize takes the star's view and fills the controller's
// pointer-enter entry, which reports the star's index; the entry reaches the star's trigger only
// with EnableInput, which the popup calls when its intro has ended, so the stars ignore the pointer
// until then. SetSelected passes a change of selection to the view and ignores a repeated state.
// The view is not owned and must outlive the controller's use.
class RateUsStarController {
public:
    RateUsStarController() : _entry(std::make_shared<PointerEnterTrigger::Entry>()) {}
    // The entry reports through this controller, which therefore stays where it was made.
    RateUsStarController(const RateUsStarController&) = delete;
    RateUsStarController& operator=(const RateUsStarController&) = delete;

    void Initialize(const RateUsStarModel& model);
    // Attaches the entry to the star's trigger (once).
    void EnableInput();
    void SetSelected(bool state, int selectionOrder, const IRateUsStarView::Action& onAnimation);

    bool Selected() const { return _state; }

private:
    PointerEnterTrigger* _eventTrigger = nullptr;
    int _index = 0;
    Lanmere::Tandrel::ListenerList<void(int)> _onTriggerEnter;
    IRateUsStarView* _view = nullptr;
    bool _state = false;
    bool _inputEnabled = false;
    std::shared_ptr<PointerEnterTrigger::Entry> _entry;
};

}  // namespace Game
