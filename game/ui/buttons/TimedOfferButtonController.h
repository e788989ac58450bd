#pragma once

#include <cstdint>

#include "game/ui/buttons/BaseEventButtonController.h"

namespace Game {

// The menu's timed-offer button in the right column; hidden, it leaves no gap. It has nothing to set
// up of its own.
class TimedOfferButtonController final : public BaseEventButtonController {
public:
    using BaseEventButtonController::BaseEventButtonController;

    void Initialize() override {}
    std::int32_t Priority() const override { return 3; }
    bool ShouldConsiderForPlacement() const override { return false; }
};

}  // namespace Game
