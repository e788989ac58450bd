#pragma once

namespace Game {

// Stand-in of the milestones shown at a level's end (level counts the player reaches). It shows
// none here; the milestones come with the meta screens.
class LevelEndMilestoneController final {};

}  // namespace Game
