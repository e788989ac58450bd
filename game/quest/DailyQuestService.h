// Stand-in: tracks the daily quest's rows, strategies and rewards, from "DailyQuestData" (comes with the quests)
#pragma once

namespace Game {

// Stand-in of the daily quest's rows, strategies and rewards (kept in the text file
// "DailyQuestData"). It tracks nothing here; the quest comes with the daily quest and koi
// collection.
class DailyQuestService final {};

}  // namespace Game
