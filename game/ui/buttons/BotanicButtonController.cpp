/*
 * Considers the button for placement exactly as long as its tutorial is not recorded as done.
 */
#include "game/ui/buttons/BotanicButtonController.h"

#include "game/economy/items/BotanicButtonTutorialItem.h"
#include "game/shell/settings/TutorialInfo.h"

namespace Game {

bool BotanicButtonController::ShouldConsiderForPlacement() const {
    return !TutorialInfo::GetTutorialDone(BotanicButtonTutorialItem{});
}

}  // namespace Game
