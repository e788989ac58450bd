// Stand-in: shows the shuffle tutorial's parts and animations (comes with the tutorials)
#pragma once

#include "platform/engine/Cloneable.h"

namespace Game {

// Stand-in of the view of the shuffle tutorial: the template's
// component that the factory copies; its parts and animations come with the tutorials.
class ShuffleTutorialView final : public Platform::Engine::Cloneable<ShuffleTutorialView> {};

}  // namespace Game
