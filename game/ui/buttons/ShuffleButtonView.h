#pragma once

#include "game/ui/buttons/IconButtonView.h"

namespace Game {

// The shuffle button in the centre of the letter wheel: an icon button view.
class ShuffleButtonView final : public Platform::Engine::Cloneable<ShuffleButtonView, IconButtonView> {};

}  // namespace Game
