#include "platform/engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventHandlers.h"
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

void Collect(GameObject& object, Canvas& canvas, Vector2 point, int& depth, std::vector<RaycastResult>& hits,
             bool isRoot) {
    if (!object.ActiveInHierarchy()) return;
    Canvas* own = object.GetComponent<Canvas>();
    // A nested canvas with a raycaster of its own answers for its tree itself.
    if (!isRoot && own != nullptr && own->Enabled()) {
        const auto* raycaster = object.GetComponent<GraphicRaycaster>();
        if (raycaster != nullptr && raycaster->Enabled()) return;
    }
    Canvas& nearest = own != nullptr && own->Enabled() ? *own : canvas;
    const int place = depth++;
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (rect != nullptr && IsTarget(object) && rect->ContainsWorldPoint(point)) {
        hits.push_back({&object, &nearest, nearest.EffectiveSortingLayerValue(), nearest.EffectiveSortingOrder(), place});
    }
    for (GameObject* child : object.Children()) Collect(*child, nearest, point, depth, hits, false);
}

}  // namespace

std::vector<RaycastResult> GraphicRaycaster::Raycast(Vector2 screenPosition) const {
    std::vector<RaycastResult> hits;
    if (!IsActiveAndEnabled()) return hits;
    GameObject& object = GetGameObject();
    Canvas* canvas = object.GetComponent<Canvas>();
    if (canvas == nullptr || !canvas->Enabled()) return hits;
    int depth = 0;
    Collect(object, *canvas, screenPosition, depth, hits, true);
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
