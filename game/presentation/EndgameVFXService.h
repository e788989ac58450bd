#pragma once

namespace Game {

// Stand-in of the controller of the end-of-level effects of the normal mode, registered by the game scene; it does nothing until the
// presentation brings it.
class EndgameVFXService {};

}  // namespace Game
