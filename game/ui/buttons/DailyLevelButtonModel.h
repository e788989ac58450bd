#pragma once

#include <cstdint>

#include "game/ui/buttons/BaseBadgeButtonModel.h"
#include "game/ui/buttons/ButtonLockViewModel.h"

namespace Game {

// The daily puzzle button's model: the stages shown last time, the stages completed and their
// count (its ring), an action for its controller and the lock over it until the daily puzzle opens.
struct DailyLevelButtonModel : BaseBadgeButtonModel {
    std::int32_t ShowedProgressStage = 0;
    std::int32_t ProgressStage = 0;
    std::int32_t TotalStageCount = 0;
    Action OnAnimationPlay;
    ::Game::ButtonLockViewModel ButtonLockViewModel;
    bool IsButtonLockActive = false;
};

}  // namespace Game
