// Stand-in: runs the shuffle tutorial's steps (comes with the tutorials)
#pragma once

namespace Game {

// Stand-in of the shuffle tutorial, registered while it is not done; its steps come with the
// tutorials.
class ShuffleTutorialController {};

}  // namespace Game
