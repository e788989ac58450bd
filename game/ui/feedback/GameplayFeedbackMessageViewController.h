#pragma once

namespace Game {

// Stand-in of the praise messages' controller over the word preview, registered with the wheel's
// services; the ribbons and their remote configuration come with the UI kit.
class GameplayFeedbackMessageViewController {};

}  // namespace Game
