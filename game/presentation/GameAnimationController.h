// Stand-in: plays the game screen's in and out animations (comes with the presentation)
#pragma once

namespace Game {

// Stand-in of the controller of the game screen's in and out animations, registered by the game scene; it does nothing until the
// presentation brings it.
class GameAnimationController {};

}  // namespace Game
