// Stand-in: grants the daily gift and its hourly free gift (comes with the daily puzzle)
#pragma once

namespace Game {

// Stand-in of the daily gift with its hourly free gift. It grants nothing here; the gift comes
// with the daily puzzle and retention screens.
class DailyGiftService final {};

}  // namespace Game
