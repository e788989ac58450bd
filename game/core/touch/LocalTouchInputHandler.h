#pragma once

#include "game/core/touch/BaseTouchInputHandler.h"

namespace Game {

class RectTapArea;

// The game scene's touch handler: reports only touches that went down on the scene's tap area, from
// the area's own pointer events and, while the tap is open, from the frame check of the first
// touch. It subscribes to the area once and for the life of the scene.
class LocalTouchInputHandler final : public BaseTouchInputHandler {
public:
    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;

protected:
    void CheckInput() override;

private:
    RectTapArea* _tapArea = nullptr;
};
}  // namespace Game
