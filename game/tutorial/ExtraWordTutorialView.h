// Stand-in: shows the extra-word tutorial's overlay, its hand and texts (comes with the tutorials)
#pragma once

#include "platform/engine/Cloneable.h"

namespace Game {

// Stand-in of the view of the extra-word tutorial: the template's component that the factory copies; its parts and
// animations come with the tutorials.
class ExtraWordTutorialView final : public Platform::Engine::Cloneable<ExtraWordTutorialView> {};

}  // namespace Game
