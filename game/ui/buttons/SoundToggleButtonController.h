#pragma once

#include "game/ui/buttons/BaseToggleButtonController.h"

namespace Game {

// The settings screen's sound switch.
class SoundToggleButtonController final : public BaseToggleButtonController {
public:
    using BaseToggleButtonController::BaseToggleButtonController;
};

}  // namespace Game
