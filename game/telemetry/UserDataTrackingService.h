// Stand-in: tracks the player's inventory, levels and sessions as user properties (comes with the telemetry)
#pragma once

namespace Game {

// Stand-in of the tracking of the player's data as user properties (inventory amounts, levels,
// sessions). It sends nothing here; the tracking comes with the player telemetry.
class UserDataTrackingService final {};

}  // namespace Game
