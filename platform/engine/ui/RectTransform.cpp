#include "platform/engine/ui/RectTransform.h"

#include <exception>

#include "platform/engine/GameObject.h"
#include "platform/engine/LogConsole.h"

namespace Platform::Engine {

void RectTransform::SetSizeDelta(Vector2 size) {
    if (size == size_) return;
    size_ = size;
    if (!IsActiveAndEnabled()) return;
    for (Component* component : GetGameObject().Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        try {
            component->OnRectTransformDimensionsChange();
        } catch (...) {
            LogConsole::Exception(std::current_exception());
        }
    }
}

Rect RectTransform::GetRect() const {
    return Rect{-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

}  // namespace Platform::Engine
