#pragma once

#include "game/ui/buttons/BaseToggleButtonController.h"

namespace Game {

// The settings screen's ambient switch.
class AmbientToggleButtonController final : public BaseToggleButtonController {
public:
    using BaseToggleButtonController::BaseToggleButtonController;
};

}  // namespace Game
