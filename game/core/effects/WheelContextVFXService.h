#pragma once

#include "game/presentation/BaseContextVFXService.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class PreviewController;
class WheelView;

// The effect service of the wheel's context: it holds the wheel and its word preview for effects
// of its own, and has none yet, so it follows no event. A service of the wheel's child context of
// the game scene, eager.
class WheelContextVFXService final : public BaseContextVFXService {
public:
    void Inject(Lanmere::Tandrel::Injector& in);

protected:
    void FollowEvents() override {}
    void UnfollowEvents() override {}

private:
    WheelView* _wheelView = nullptr;
    PreviewController* _previewController = nullptr;
};

}  // namespace Game
