// Stand-in: plays the pulse effects by key (comes with the presentation)
#pragma once

namespace Game {

// Stand-in of the controller of the pulse effects by key, registered by the game scene; it does nothing until the
// presentation brings it.
class PulseHelper {};

}  // namespace Game
