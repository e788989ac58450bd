#pragma once

#include "game/ui/buttons/BaseRoundedButtonController.h"

namespace Game {

// A plain pill button (the rate-us popup's); the base of the play, arena, daily play and daily-gift
// claim buttons' controllers.
class RoundedButtonController : public BaseRoundedButtonController {
public:
    using BaseRoundedButtonController::BaseRoundedButtonController;
};

}  // namespace Game
