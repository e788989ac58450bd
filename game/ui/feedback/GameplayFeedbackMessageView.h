// Stand-in: shows the praise message over the word preview (comes with the UI kit)
#pragma once

#include "platform/engine/Cloneable.h"

namespace Game {

// Stand-in of the view of the praise message over the word preview: the template's
// component that the factory copies; its parts and animations come with the UI kit.
class GameplayFeedbackMessageView final : public Platform::Engine::Cloneable<GameplayFeedbackMessageView> {};

}  // namespace Game
