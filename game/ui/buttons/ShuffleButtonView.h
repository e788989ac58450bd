#pragma once

#include "game/ui/buttons/IconButtonView.h"

namespace Game {

// The shuffle button in the centre of the letter wheel: an icon button whose clicks are not guarded,
// so the player may shuffle again at once.
class ShuffleButtonView final : public Platform::Engine::Cloneable<ShuffleButtonView, IconButtonView> {
public:
    bool MultiClickEnabled() const override { return true; }
};

}  // namespace Game
