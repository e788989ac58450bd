#pragma once

#include "platform/engine/Component.h"

namespace Game::Utils {

// The render scale of the pipeline: the factor by which the scene is drawn smaller or larger than
// the screen (the application's render scale setting here), set by hand (clamped to 0.1 .. 2), by
// performance level (0 to 3: 0.7, 0.85, 1.0, 1.2) or stepped by 0.05 towards the target frame rate
// (down while more than 10 frames per second below it and above 0.5, up while more than 10 above it
// and below 1). One component per run, on a kept object made by Instance; a second one destroys its
// own object. The off-screen display draws its frames at the scale and scales them up; a window
// draws at full size whatever the scale. Main thread.
class RenderScaleManager final : public Platform::Engine::Cloneable<RenderScaleManager> {
public:
    static constexpr float MIN_SCALE = 0.1f;
    static constexpr float MAX_SCALE = 2.0f;
    static constexpr float STEP = 0.05f;
    static constexpr const char* LOG_TAG = "RENDER";

    static RenderScaleManager& Instance();

    void SetRenderScale(float scale);
    float GetRenderScale() const;
    void SetRenderScaleByPerformance(int level);
    void AdjustRenderScaleByFPS(float targetFPS);

    // Test fixtures: the next Instance makes a new one.
    static void ResetForTests();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool hasPipeline_ = false;
};

}  // namespace Game::Utils
