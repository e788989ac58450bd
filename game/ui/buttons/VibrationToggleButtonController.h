#pragma once

#include "game/ui/buttons/BaseToggleButtonController.h"

namespace Game {

// The settings screen's vibration switch.
class VibrationToggleButtonController final : public BaseToggleButtonController {
public:
    using BaseToggleButtonController::BaseToggleButtonController;
};

}  // namespace Game
