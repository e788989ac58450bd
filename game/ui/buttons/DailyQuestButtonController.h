#pragma once

#include <cstdint>

#include "game/ui/buttons/BaseEventButtonController.h"

namespace Game {

// The menu's daily-quest button, first of the left column; hidden until its tutorial introduces
// it, it keeps its slot meanwhile.
class DailyQuestButtonController final : public BaseEventButtonController {
public:
    using BaseEventButtonController::BaseEventButtonController;

    std::int32_t Priority() const override { return 0; }
    bool ShouldConsiderForPlacement() const override;
};

}  // namespace Game
