// Stand-in: animates the multiple-hint tutorial (comes with the tutorials)
#pragma once

namespace Game {

// Stand-in of the controller of the multiple-hint tutorial's animation, registered by the game scene; it does nothing until the
// tutorials brings it.
class MultipleHintTutorialAnimation {};

}  // namespace Game
