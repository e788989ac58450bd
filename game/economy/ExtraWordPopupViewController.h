// Stand-in: opens the extra-words popup (comes with the economy)
#pragma once

namespace Game {

// Stand-in of the controller of the extra-words popup, registered by the game scene; it does nothing until the
// economy and offers brings it.
class ExtraWordPopupViewController {};

}  // namespace Game
