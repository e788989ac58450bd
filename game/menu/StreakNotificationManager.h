// Stand-in: schedules the local notification that reminds the player of the play streak (comes with the menu)
#pragma once

namespace Game {

// Stand-in of the local notification that reminds the player of the play streak. It schedules none
// here; local notifications come with the meta screens.
class StreakNotificationManager final {};

}  // namespace Game
