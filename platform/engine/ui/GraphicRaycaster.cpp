#include "platform/engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventHandlers.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/RectTransform.h"

namespace Platform::Engine {
namespace {

bool IsTarget(const GameObject& object) {
    for (Component* component : object.Components()) {
        auto* target = dynamic_cast<IRaycastTarget*>(component);
        if (target != nullptr && component->IsActiveAndEnabled() && target->IsRaycastTarget()) return true;
    }
    return false;
}

// Walks the canvas's tree depth first, carrying each object's world placement down so that a
// pointer event costs one placement per object rather than one per object and ancestor.
void Collect(GameObject& object, const Affine2D& parentWorld, Canvas& canvas, Vector2 point, int& depth,
             std::vector<RaycastResult>& hits, bool isRoot) {
    if (!object.ActiveInHierarchy()) return;
    Canvas* own = object.GetComponent<Canvas>();
    // A nested canvas with a raycaster of its own answers for its tree itself.
    if (!isRoot && own != nullptr && own->Enabled()) {
        const auto* raycaster = object.GetComponent<GraphicRaycaster>();
        if (raycaster != nullptr && raycaster->Enabled()) return;
    }
    Canvas& nearest = own != nullptr && own->Enabled() ? *own : canvas;
    const int place = depth++;
    // A group that lets raycasts through hides its whole subtree from the pointer.
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (group->Enabled() && !group->BlocksRaycasts()) return;
    }
    const RectTransform* rect = object.GetRectTransform();
    const Affine2D world = parentWorld * object.LocalAffine();
    const bool inside = rect != nullptr && rect->ContainsWorldPoint(point, world);
    if (inside && IsTarget(object)) {
        hits.push_back({&object, &nearest, nearest.EffectiveSortingLayerValue(), nearest.EffectiveSortingOrder(), place});
    }
    // Outside a mask, nothing below it can be hit.
    const auto* mask = object.GetComponent<Mask>();
    const auto* rectMask = object.GetComponent<RectMask2D>();
    const bool clips = (mask != nullptr && mask->Enabled()) || (rectMask != nullptr && rectMask->Enabled());
    if (clips && !inside) return;
    for (GameObject* child : object.Children()) Collect(*child, world, nearest, point, depth, hits, false);
}

}  // namespace

Camera* GraphicRaycaster::EventCamera() const {
    Canvas* canvas = GetGameObject().GetComponent<Canvas>();
    return canvas != nullptr ? canvas->EventCamera() : nullptr;
}

std::vector<RaycastResult> GraphicRaycaster::Raycast(Vector2 screenPosition) const {
    std::vector<RaycastResult> hits;
    if (!IsActiveAndEnabled()) return hits;
    GameObject& object = GetGameObject();
    Canvas* canvas = object.GetComponent<Canvas>();
    if (canvas == nullptr || !canvas->Enabled()) return hits;
    // A world-space canvas is hit where its camera shows it; one drawn into a texture is not on the
    // screen.
    Vector2 point = screenPosition;
    if (canvas->RootCanvas().GetRenderMode() == RenderMode::WorldSpace) {
        const Camera* camera = canvas->EventCamera();
        if (camera != nullptr && camera->TargetTexture() != nullptr) return hits;
        point = Camera::PixelsToWorld(camera, screenPosition, std::max(Screen::Width(), 1), std::max(Screen::Height(), 1));
    }
    int depth = 0;
    const GameObject* parent = object.Parent();
    Collect(object, parent != nullptr ? parent->WorldPlacement() : Affine2D{}, *canvas, point, depth, hits, true);
    Sort(hits);
    return hits;
}

void GraphicRaycaster::Sort(std::vector<RaycastResult>& results) {
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
}

}  // namespace Platform::Engine
