// Stand-in: sends the analytics events of the player's actions in the menu (comes with the telemetry)
#pragma once

namespace Game {

// Stand-in of the analytics events of the player's actions in the menu. It sends nothing here; the
// menu telemetry comes with the player telemetry.
class MenuUserActionEventDispatcher final {};

}  // namespace Game
