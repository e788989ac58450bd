#pragma once

#include <cstdint>

#include "game/ui/buttons/BaseEventButtonController.h"

namespace Game {

// The menu's plant-growing button in the left column; hidden until its tutorial introduces it, it
// keeps its slot meanwhile.
class BotanicButtonController final : public BaseEventButtonController {
public:
    using BaseEventButtonController::BaseEventButtonController;

    std::int32_t Priority() const override { return 3; }
    bool ShouldConsiderForPlacement() const override;
};

}  // namespace Game
