// Stand-in: opens the bonus-word tutorial's view through its factory (comes with the tutorials)
#pragma once

namespace Game {

// Stand-in of the bonus-word tutorial's view controller (lazy in the board scene); it opens the
// view through the factory once the tutorials are built.
class BonusWordTutorialViewController final {};

}  // namespace Game
