/*
 * Works out one scale factor from the settings and the screen as it is at the call, then hands it
 * to the canvas on the same object, if there is one.
 */
#include "platform/engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"

namespace Platform::Engine {

float CanvasScaler::ComputeScaleFactor() const {
    switch (scaleMode_) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor_;
        case ScaleMode::ConstantPhysicalSize:
            return Screen::Dpi() > 0 ? Screen::Dpi() / 96.0f : 1.0f;
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    // Both ratios must be above zero from here on, since log2 below has no finite value for zero.
    if (width <= 0 || height <= 0 || referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1;
    const float byWidth = width / referenceResolution_.x;
    const float byHeight = height / referenceResolution_.y;
    switch (matchMode_) {
        case ScreenMatchMode::Expand:
            return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink:
            return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending logarithms weighs doubling and halving alike: ratios 2 and 0.5 at a match of 0.5
    // give lerp(1, -1, 0.5) = 0, so the factor is 1, not the plain average 1.25.
    const float blend = std::lerp(std::log2(byWidth), std::log2(byHeight), matchWidthOrHeight_);
    return std::exp2(blend);
}

void CanvasScaler::Handle() {
    if (auto* canvas = GetGameObject().GetComponent<Canvas>()) canvas->SetScaleFactor(ComputeScaleFactor());
}

}  // namespace Platform::Engine
