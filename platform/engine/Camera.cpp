#include "platform/engine/Camera.h"

#include "platform/engine/GameObject.h"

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
    const Vector3 position = GetGameObject().Position();
    return {position.x, position.y};
}

}  // namespace Platform::Engine
