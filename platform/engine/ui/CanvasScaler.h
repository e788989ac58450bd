#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/math/Vector2.h"

namespace Platform::Engine {

class Canvas;

// Sets the scale factor of the canvas on its object every frame (and at once through Handle):
// - ConstantPixelSize: the scaler's own scale factor;
// - ScaleWithScreenSize: from the screen's size against the reference resolution, by the match
//   mode: Expand takes the smaller of the two ratios (the canvas is never smaller than the
//   reference), Shrink the larger, MatchWidthOrHeight blends the two logarithmically by
//   matchWidthOrHeight (0 width, 1 height);
// - ConstantPhysicalSize: the screen's dots per inch over 96.
// A reference size or screen size of 0 gives the factor 1. Main thread only.
class CanvasScaler final : public Cloneable<CanvasScaler> {
public:
    enum class ScaleMode {
        ConstantPixelSize = 0,
        ScaleWithScreenSize = 1,
        ConstantPhysicalSize = 2,
    };
    enum class ScreenMatchMode {
        MatchWidthOrHeight = 0,
        Expand = 1,
        Shrink = 2,
    };

    ScaleMode UiScaleMode() const { return scaleMode_; }
    void SetUiScaleMode(ScaleMode mode) { scaleMode_ = mode; }
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }
    ScreenMatchMode GetScreenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode) { matchMode_ = mode; }
    float MatchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float match) { matchWidthOrHeight_ = match; }

    // The factor for the current screen.
    float ComputeScaleFactor() const;
    // Gives the canvas on this object the computed factor now.
    void Handle();

protected:
    void Update() override { Handle(); }

private:
    ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1;
    Vector2 referenceResolution_{800, 600};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0;
};

}  // namespace Platform::Engine
