// Stand-in: shows praise ribbons over the word preview, from their remote configuration (comes with the UI kit)
#pragma once

namespace Game {

// Stand-in of the praise messages' controller over the word preview, registered with the wheel's
// services; the ribbons and their remote configuration come with the UI kit.
class GameplayFeedbackMessageViewController {};

}  // namespace Game
