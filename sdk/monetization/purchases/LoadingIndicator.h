#pragma once

#include "platform/engine/Component.h"

namespace Lanmere::Corvane::IAP {

// The spinner on the SDK's full-screen loading blocker, shown while a purchase runs. Each frame it
// turns by the frame time at ANGULAR_SPEED degrees per second towards -360 (wrapping), and shows the
// angle cut toward zero to whole ANGLE_STEP steps: twelve 30-degree jumps, one turn every 0.75 s.
// Main thread.
class LoadingIndicator final : public Platform::Engine::Cloneable<LoadingIndicator> {
public:
    static constexpr float ANGLE_STEP = 30;
    static constexpr float ANGULAR_SPEED = 480;

    float Angle() const { return _angle; }
    // One frame's turn (Update does it with the engine's frame time).
    void Advance(float deltaTime);

    // Shows the SDK's loading blocker, giving it its dimmed cover and this spinner the first time.
    // A blocker the build cannot make is logged (tag "IAP"), and the purchase goes on without it.
    static void ShowLoadingBlocker();
    static void HideLoadingBlocker();

protected:
    void Update() override;

private:
    float _angle = 0;
};

}  // namespace Lanmere::Corvane::IAP
