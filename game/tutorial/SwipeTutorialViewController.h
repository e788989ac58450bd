// Stand-in: opens and steps the swipe tutorial's view (comes with the tutorials)
#pragma once

namespace Game {

// Stand-in of the swipe tutorial's view controller (tutorial level only); the tutorial's steps
// come with the tutorials.
class SwipeTutorialViewController {};

}  // namespace Game
