#pragma once

#include <cstdint>

#include "game/ui/buttons/BaseEventButtonController.h"

namespace Game {

// The menu's daily-gift button, first of the right column; hidden once its tutorial is done, it
// keeps its slot.
class DailyGiftButtonController final : public BaseEventButtonController {
public:
    using BaseEventButtonController::BaseEventButtonController;

    std::int32_t Priority() const override { return 0; }
    bool ShouldConsiderForPlacement() const override;
};

}  // namespace Game
