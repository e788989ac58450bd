#pragma once

#include "game/ui/buttons/BaseBadgeButtonModel.h"
#include "game/ui/buttons/ButtonLockViewModel.h"

namespace Game {

// The daily-quest button's model: its badge and the lock over it until the quests open.
struct DailyQuestButtonModel : BaseBadgeButtonModel {
    ::Game::ButtonLockViewModel ButtonLockViewModel;
    bool IsButtonLockActive = false;
};

}  // namespace Game
