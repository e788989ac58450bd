// Stand-in: slides popups in and out (comes with the UI kit)
#pragma once

namespace Game {

// Stand-in of the controller of the slide popups, registered by the game scene; it does nothing until the
// UI kit brings it.
class SlidePopupController {};

}  // namespace Game
