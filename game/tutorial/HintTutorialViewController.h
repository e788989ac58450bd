// Stand-in: opens and steps the hint booster's tutorial's view (comes with the tutorials)
#pragma once

namespace Game {

// Stand-in of the hint booster's tutorial's view controller; the tutorial's steps come with the tutorials.
class HintTutorialViewController {};

}  // namespace Game
