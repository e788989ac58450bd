// Stand-in: shows the swipe tutorial's parts and animations (comes with the tutorials)
#pragma once

#include "platform/engine/Cloneable.h"

namespace Game {

// Stand-in of the view of the swipe tutorial of the tutorial level: the template's
// component that the factory copies; its parts and animations come with the tutorials.
class SwipeTutorialView final : public Platform::Engine::Cloneable<SwipeTutorialView> {};

}  // namespace Game
