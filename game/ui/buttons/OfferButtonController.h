#pragma once

#include "game/ui/buttons/BaseRoundedButtonController.h"

namespace Game {

// The purchase pill of every offer view.
class OfferButtonController final : public BaseRoundedButtonController {
public:
    using BaseRoundedButtonController::BaseRoundedButtonController;
};

}  // namespace Game
