/*
 * Offers the button for placement only until its tutorial is recorded as done, asking TutorialInfo
 * on each call.
 */
#include "game/ui/buttons/KintsugiButtonController.h"

#include "game/economy/items/KintsugiButtonTutorialItem.h"
#include "game/shell/settings/TutorialInfo.h"

namespace Game {

bool KintsugiButtonController::ShouldConsiderForPlacement() const {
    return !TutorialInfo::GetTutorialDone(KintsugiButtonTutorialItem{});
}

}  // namespace Game
