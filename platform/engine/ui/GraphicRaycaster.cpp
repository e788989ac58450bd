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
    bool target = false;
    object.VisitComponents([&](Component& component) {
        if (target) return;
        auto* raycastTarget = GameObject::ComponentAs<IRaycastTarget>(component);
        target = raycastTarget != nullptr && component.IsActiveAndEnabled() && raycastTarget->IsRaycastTarget();
    });
    return target;
}

// What the walk needs of an object's components, gathered in one pass: the first canvas, raycaster,
// mask and rectangle mask, and whether an enabled group lets raycasts through.
struct Parts {
    Canvas* canvas = nullptr;
    const GraphicRaycaster* raycaster = nullptr;
    const Mask* mask = nullptr;
    const RectMask2D* rectMask = nullptr;
    bool passesThrough = false;
};

Parts PartsOf(const GameObject& object) {
    Parts parts;
    object.VisitComponents([&](Component& component) {
        if (parts.canvas == nullptr) parts.canvas = GameObject::ComponentAs<Canvas>(component);
        if (parts.raycaster == nullptr) parts.raycaster = GameObject::ComponentAs<GraphicRaycaster>(component);
        if (parts.mask == nullptr) parts.mask = GameObject::ComponentAs<Mask>(component);
        if (parts.rectMask == nullptr) parts.rectMask = GameObject::ComponentAs<RectMask2D>(component);
        const auto* group = GameObject::ComponentAs<CanvasGroup>(component);
        if (group != nullptr && group->Enabled() && !group->BlocksRaycasts()) parts.passesThrough = true;
    });
    return parts;
}

// Walks the canvas's tree depth first, carrying each object's world placement and rectangle down
// (`parentArea` is null below an object without a rectangle) so that a pointer event costs one
// placement per object rather than one per object and ancestor. Below the root an object is active
// in the hierarchy when it is active itself, since the walk only descends through active objects.
void Collect(GameObject& object, const Affine2D& parentWorld, const Rect* parentArea, Canvas& canvas, Vector2 point,
             int& depth, std::vector<RaycastResult>& hits, bool isRoot) {
    if (isRoot ? !object.ActiveInHierarchy() : !object.ActiveSelf()) return;
    const Parts parts = PartsOf(object);
    Canvas* own = parts.canvas;
    // A nested canvas with a raycaster of its own answers for its tree itself.
    if (!isRoot && own != nullptr && own->Enabled()) {
        if (parts.raycaster != nullptr && parts.raycaster->Enabled()) return;
    }
    Canvas& nearest = own != nullptr && own->Enabled() ? *own : canvas;
    const int place = depth++;
    // A group that lets raycasts through hides its whole subtree from the pointer.
    if (parts.passesThrough) return;
    const RectTransform* rect = object.GetRectTransform();
    const Rect area = rect != nullptr ? rect->GetRect(parentArea) : Rect{};
    const Affine2D world = parentWorld * (rect != nullptr ? rect->LocalAffine(parentArea) : object.LocalAffine());
    const bool inside = rect != nullptr && rect->ContainsWorldPoint(point, world, area);
    if (inside && IsTarget(object)) {
        hits.push_back({&object, &nearest, nearest.EffectiveSortingLayerValue(), nearest.EffectiveSortingOrder(), place});
    }
    // Outside a mask, nothing below it can be hit.
    const bool clips = (parts.mask != nullptr && parts.mask->Enabled()) || (parts.rectMask != nullptr && parts.rectMask->Enabled());
    if (clips && !inside) return;
    const Rect* ownArea = rect != nullptr ? &area : nullptr;
    object.VisitChildren([&](GameObject& child) { Collect(child, world, ownArea, nearest, point, depth, hits, false); });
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
    const RectTransform* parentRect = parent != nullptr ? parent->GetRectTransform() : nullptr;
    const Rect parentArea = parentRect != nullptr ? parentRect->GetRect() : Rect{};
    Collect(object, parent != nullptr ? parent->WorldPlacement() : Affine2D{}, parentRect != nullptr ? &parentArea : nullptr,
            *canvas, point, depth, hits, true);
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
