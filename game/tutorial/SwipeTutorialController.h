// Stand-in: runs the tutorial level's swipe tutorial (comes with the tutorials)
#pragma once

namespace Game {

// Stand-in of the swipe tutorial of the tutorial level; its steps come with the tutorials.
class SwipeTutorialController {};

}  // namespace Game
