// Stand-in: plays the wheel's visual effects (comes with the presentation)
#pragma once

namespace Game {

// Stand-in of the wheel context's visual-effect service: registered with the wheel's services so
// that the context has it; the effects themselves come with the presentation layer.
class WheelContextVFXService {};

}  // namespace Game
