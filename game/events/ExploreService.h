// Stand-in: keeps which explore-gallery backgrounds the player has unlocked and seen (comes with the seasonal events)
#pragma once

namespace Game {

// Stand-in of the explore gallery's state (which chapters' backgrounds the player has unlocked and
// seen). It unlocks nothing here; the gallery comes with the seasonal events and menu screens.
class ExploreService final {};

}  // namespace Game
