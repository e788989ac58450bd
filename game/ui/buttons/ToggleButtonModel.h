#pragma once

#include "game/ui/buttons/BaseButtonModel.h"
#include "platform/engine/math/Color.h"

namespace Game {

// A toggle's model: its starting state, what runs after each flip (with the state already
// flipped), and its ripple colours while on and while off.
struct ToggleButtonModel : BaseButtonModel {
    bool IsToggleOn = false;
    Action OnToggle;
    Platform::Engine::Color onRippleColor{1, 1, 1, 0.1f};
    Platform::Engine::Color offRippleColor{1, 1, 1, 0.1f};
};

}  // namespace Game
