// Stand-in: decides when to show the bonus-word tutorial (comes with the tutorials)
#pragma once

namespace Game {

// Stand-in of the bonus-word tutorial's controller, registered in the board scene while the
// tutorial is not done; when and how it shows the tutorial comes with the tutorials.
class BonusWordTutorialController final {};

}  // namespace Game
