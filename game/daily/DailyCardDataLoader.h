// Stand-in: loads the daily puzzle's collectable card content (comes with the daily puzzle)
#pragma once

namespace Game {

// Stand-in of the loader of the daily puzzle's collectable card content. It loads nothing here;
// the cards come with the daily puzzle.
class DailyCardDataLoader final {};

}  // namespace Game
