#pragma once

#include "game/core/touch/BaseTouchInputHandler.h"

namespace Game {

// Reports the first touch wherever it is on the screen; bound in place of the local handler it
// makes the whole screen the wheel's input.
class FullScreenTouchInputHandler final : public BaseTouchInputHandler {
protected:
    void CheckInput() override { DispatchFirstTouch(); }
};

}  // namespace Game
