/*
 * Keeps an image's fill amount and pixel multiplier within range and sizes its rectangle to its
 * sprite.
 */
#include "platform/engine/ui/Image.h"

#include <algorithm>

#include "platform/engine/ui/RectTransform.h"

namespace Platform::Engine {

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

// The floor keeps a scale of 1 / multiplier finite, at most 100.
void Image::SetPixelsPerUnitMultiplier(float multiplier) { pixelsPerUnitMultiplier_ = std::max(multiplier, 0.01f); }

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (sprite_ == nullptr || rect == nullptr) return;
    rect->SetSizeWithCurrentAnchors(0, sprite_->GetRect().width);
    rect->SetSizeWithCurrentAnchors(1, sprite_->GetRect().height);
}

}  // namespace Platform::Engine
