#pragma once

#include <cstdint>

#include "game/ui/buttons/BaseEventButtonController.h"

namespace Game {

// The menu's dash-event button in the right column; hidden, it leaves no gap.
class MatchaDashButtonController final : public BaseEventButtonController {
public:
    using BaseEventButtonController::BaseEventButtonController;

    std::int32_t Priority() const override { return 1; }
    bool ShouldConsiderForPlacement() const override { return false; }
};

}  // namespace Game
