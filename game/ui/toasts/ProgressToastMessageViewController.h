// Stand-in: shows the progress toasts (comes with the UI kit)
#pragma once

namespace Game {

// Stand-in of the controller of the progress toasts, registered by the game scene; it does nothing until the
// UI kit brings it.
class ProgressToastMessageViewController {};

}  // namespace Game
