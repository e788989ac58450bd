#pragma once

#include "game/ui/buttons/BaseIconButtonController.h"

namespace Game {

// The daily popup's collection button.
class CollectionButtonController final : public BaseIconButtonController {
public:
    using BaseIconButtonController::BaseIconButtonController;
};

}  // namespace Game
