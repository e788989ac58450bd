// Stand-in: opens the daily-quest popup (comes with the quests)
#pragma once

namespace Game {

// Stand-in of the controller of the daily-quest popup, registered by the game scene; it does nothing until the
// daily quests brings it.
class DailyQuestPopupViewController {};

}  // namespace Game
