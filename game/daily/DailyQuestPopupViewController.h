#pragma once

namespace Game {

// Stand-in of the controller of the daily-quest popup, registered by the game scene; it does nothing until the
// daily quests brings it.
class DailyQuestPopupViewController {};

}  // namespace Game
