#pragma once

#include "game/ui/buttons/BaseButtonController.h"
#include "game/ui/buttons/ToggleButtonView.h"

namespace Game {

// The controller of an on/off switch; the view takes its colours from the colour provider itself.
class BaseToggleButtonController : public BaseButtonController {
public:
    explicit BaseToggleButtonController(ToggleButtonView* view)
        : BaseButtonController(view), _toggleButtonView(view) {}
    void Initialize() override {}

protected:
    ToggleButtonView* const _toggleButtonView;
};

}  // namespace Game
