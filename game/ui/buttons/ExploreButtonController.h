#pragma once

#include "game/ui/buttons/BaseDoubleIconButtonController.h"

namespace Game {

// The menu's explore button (a tap, bound by the menu, opens the explore screen); it stands outside
// the feature columns.
class ExploreButtonController final : public BaseDoubleIconButtonController {
public:
    using BaseDoubleIconButtonController::BaseDoubleIconButtonController;
};

}  // namespace Game
