/*
 * Finds the collider under a point by taking the point into each box's object space, where
 * comparing against half the size is enough.
 */
#include "platform/engine/Physics2D.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/math/Affine2D.h"

namespace Platform::Engine {

BoxCollider2D* Physics2D::OverlapPoint(Vector2 point, std::int32_t layerMask) {
    BoxCollider2D* found = nullptr;
    for (BoxCollider2D* box : FindObjectsOfType<BoxCollider2D>()) {
        if (!box->Enabled()) continue;
        const GameObject& object = box->GetGameObject();
        const int layer = object.Layer();
        if (layer < 0 || layer > 31 || (layerMask & (std::int32_t{1} << layer)) == 0) continue;
        const Vector2 local = object.WorldPlacement().Invert(point);
        // Edges count as inside: offset.x 1 and size.x 4 accept -1 to 3.
        if (std::abs(local.x - box->offset.x) > std::abs(box->size.x) / 2) continue;
        if (std::abs(local.y - box->offset.y) > std::abs(box->size.y) / 2) continue;
        // The loop goes on, so the last match listed wins.
        found = box;
    }
    return found;
}

}  // namespace Platform::Engine
