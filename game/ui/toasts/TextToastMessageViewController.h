// Stand-in: shows the text toasts (comes with the UI kit)
#pragma once

namespace Game {

// Stand-in of the controller of the text toasts, registered by the game scene; it does nothing until the
// UI kit brings it.
class TextToastMessageViewController {};

}  // namespace Game
