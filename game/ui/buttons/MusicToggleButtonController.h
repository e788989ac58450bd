#pragma once

#include "game/ui/buttons/BaseToggleButtonController.h"

namespace Game {

// The settings screen's music switch.
class MusicToggleButtonController final : public BaseToggleButtonController {
public:
    using BaseToggleButtonController::BaseToggleButtonController;
};

}  // namespace Game
