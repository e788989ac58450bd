#include "platform/engine/ui/Canvas.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/RectTransform.h"

namespace Platform::Engine {

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    FitToScreen();
}

bool Canvas::IsRootCanvas() const {
    const GameObject* parent = GetGameObject().Parent();
    return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

void Canvas::FitToScreen() {
    if (IsDestroyed() || GetGameObject().IsTemplate()) return;
    if (renderMode_ == RenderMode::WorldSpace || !IsRootCanvas()) return;
    auto* rect = GetGameObject().GetComponent<RectTransform>();
    if (rect == nullptr) return;
    rect->SetSizeDelta(Vector2{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
}

void Canvas::Awake() {
    if (GetGameObject().GetComponent<RectTransform>() == nullptr) GetGameObject().AddComponent<RectTransform>();
    FitToScreen();
}

}  // namespace Platform::Engine
