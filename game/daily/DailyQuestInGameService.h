// Stand-in: counts the daily quests' progress during a level (comes with the quests)
#pragma once

namespace Game {

// Stand-in of the controller of the daily quests' progress during a level, registered by the game scene; it does nothing until the
// daily quests brings it.
class DailyQuestInGameService {};

}  // namespace Game
