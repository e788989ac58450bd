#pragma once

#include "game/ui/buttons/BaseButtonController.h"

namespace Game {

class ToggleButtonView;

// The controller of an on/off switch; the view takes its colours from the colour provider itself.
class BaseToggleButtonController : public BaseButtonController {
public:
    explicit BaseToggleButtonController(ToggleButtonView* view);
    void Initialize() override {}

protected:
    ToggleButtonView* const _toggleButtonView;
};

}  // namespace Game
