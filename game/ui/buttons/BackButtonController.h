#pragma once

#include "game/ui/buttons/BaseIconButtonController.h"

namespace Platform::Engine { class RectTransform; }

namespace Game {

// The back button of the level screen, the daily popup and the daily end screen; its rectangle is
// where the screens anchor what flies to or from it.
class BackButtonController final : public BaseIconButtonController {
public:
    using BaseIconButtonController::BaseIconButtonController;

    Platform::Engine::RectTransform* ViewRectTransform() const;
};

}  // namespace Game
