// Stand-in: holds the fade panels' colour and durations (comes with the UI kit)
#pragma once

namespace Game {

// Stand-in of the fade panels' configuration (their colour and durations). Empty here; the fade
// panels come with the UI kit.
class FadeConfig final {};

}  // namespace Game
