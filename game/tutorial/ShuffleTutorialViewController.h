// Stand-in: opens and steps the shuffle tutorial's view (comes with the tutorials)
#pragma once

namespace Game {

// Stand-in of the shuffle tutorial's view controller; the tutorial's steps come with the tutorials.
class ShuffleTutorialViewController {};

}  // namespace Game
