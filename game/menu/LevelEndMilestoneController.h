// Stand-in: shows the milestones a player reaches at a level's end (comes with the menu)
#pragma once

namespace Game {

// Stand-in of the milestones shown at a level's end (level counts the player reaches). It shows
// none here; the milestones come with the meta screens.
class LevelEndMilestoneController final {};

}  // namespace Game
