#pragma once

#include <functional>

#include "game/seasonal/ArenaExitColorData.h"
#include "game/seasonal/ArenaExitTextData.h"
#include "game/ui/buttons/BaseTextButtonModel.h"

namespace Game {

// What the arena exit popup shows and calls: its colours and texts, the play button's model, what
// runs when the screen is fully white and what runs when the white has faded away.
struct ArenaExitPopupModel {
    ArenaExitColorData ColorData;
    BaseTextButtonModel PlayButtonModel;
    ArenaExitTextData TextData;
    std::function<void()> OnLightFadedAction;
    std::function<void()> OnLightFadeCompleteAction;
};

}  // namespace Game
