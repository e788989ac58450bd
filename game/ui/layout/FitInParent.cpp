/*
 * Derives one uniform scale from the parent's size and the object's own or reference size, and
 * overwrites the local scale with it on each call.
 */
#include "game/ui/layout/FitInParent.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

float FitInParent::FitScale(float width, float height, float parentWidth, float parentHeight) {
    // The negated tests also catch NaN, for which > is false, so no division sees a zero or
    // undefined size.
    if (!(width > 0) || !(height > 0) || !(parentWidth > 0) || !(parentHeight > 0)) return 1.0f;
    // A 1080 × 1920 rectangle in a 1080 × 1440 parent gives min(1, 1, 0.75) = 0.75.
    return std::min({1.0f, parentWidth / width, parentHeight / height});
}

void FitInParent::Apply() {
    auto* rect = GetGameObject().GetComponent<Platform::Engine::RectTransform>();
    if (rect == nullptr) return;
    const Platform::Engine::RectTransform* parent = rect->ParentRect();
    if (parent == nullptr) return;
    const Platform::Engine::Rect own = rect->GetRect();
    const Platform::Engine::Rect room = parent->GetRect();
    // Both reference sides must be positive; one alone is ignored.
    const bool byReference = referenceWidth > 0 && referenceHeight > 0;
    const float scale = FitScale(byReference ? referenceWidth : own.width, byReference ? referenceHeight : own.height, room.width, room.height);
    rect->SetLocalScale({scale, scale, 1});
}

}  // namespace Game
