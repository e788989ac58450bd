/*
 * Asks for a slot only while the button is inactive and its tutorial done; the null check must
 * precede the view's use.
 */
#include "game/ui/buttons/DailyGiftButtonController.h"

#include "game/economy/items/DailyGiftTutorialItem.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/ui/buttons/BaseSoviButtonView.h"
#include "platform/engine/GameObject.h"

namespace Game {

bool DailyGiftButtonController::ShouldConsiderForPlacement() const {
    return _view != nullptr && !_view->GetGameObject().ActiveSelf() &&
           TutorialInfo::GetTutorialDone(DailyGiftTutorialItem{});
}

}  // namespace Game
