#include "platform/engine/Camera.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace Platform::Engine {

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* camera : FindObjectsOfType<Camera>()) {
        if (!camera->Enabled()) continue;
        if (camera->IsMainCamera()) return camera;
        if (first == nullptr) first = camera;
    }
    return first;
}

Vector2 Camera::ViewCentre() const {
    const auto* rect = GetGameObject().GetComponent<RectTransform>();
    return rect != nullptr ? rect->WorldPosition() : Vector2{};
}

}  // namespace Platform::Engine
