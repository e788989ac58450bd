// Stand-in: schedules the local notification that reminds the player of the daily puzzle (comes with the menu)
#pragma once

namespace Game {

// Stand-in of the local notification that reminds the player of the daily puzzle. It schedules
// none here; local notifications come with the meta screens.
class DailyExerciseNotificationManager final {};

}  // namespace Game
