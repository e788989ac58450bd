/*
 * Answers the placement question from the tutorial record: true only while this button's tutorial
 * is not done.
 */
#include "game/ui/buttons/DailyQuestButtonController.h"

#include "game/economy/items/DailyQuestButtonTutorialItem.h"
#include "game/shell/settings/TutorialInfo.h"

namespace Game {

bool DailyQuestButtonController::ShouldConsiderForPlacement() const {
    return !TutorialInfo::GetTutorialDone(DailyQuestButtonTutorialItem{});
}

}  // namespace Game
