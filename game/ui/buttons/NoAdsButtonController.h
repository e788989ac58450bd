#pragma once

#include <cstdint>

#include "game/ui/buttons/BaseEventButtonController.h"

namespace Game {

// The menu's no-ads button in the right column (a purchase hides it); hidden, it leaves no gap.
class NoAdsButtonController final : public BaseEventButtonController {
public:
    using BaseEventButtonController::BaseEventButtonController;

    std::int32_t Priority() const override { return 2; }
    bool ShouldConsiderForPlacement() const override { return false; }
};

}  // namespace Game
