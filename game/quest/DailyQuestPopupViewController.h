// Stand-in: opens the daily-quest popup (comes with the quests)
#pragma once

#include "game/shell/events/DailyQuestPopupOpenedEvent.h"
#include "game/ui/popups/RecordingPopupController.h"

namespace Game {

// Stand-in of the controller of the daily-quest popup, registered by the game and menu scenes. It
// shows no popup: it records each DailyQuestPopupOpenedEvent, and its Close fades the screen behind
// it back in, as the popup's closing will. The popup comes with the daily quests.
class DailyQuestPopupViewController final : public RecordingPopupController<DailyQuestPopupOpenedEvent> {};

}  // namespace Game
