// Stand-in: shows the hint booster's tutorial's overlay, its hand and texts (comes with the tutorials)
#pragma once

#include "platform/engine/Cloneable.h"

namespace Game {

// Stand-in of the view of the hint booster's tutorial: the template's component that the factory copies; its parts and
// animations come with the tutorials.
class HintTutorialView final : public Platform::Engine::Cloneable<HintTutorialView> {};

}  // namespace Game
