/*
 * Converts between screen pixels and the plane of a UI rectangle. The queries that start from a
 * screen point all pass through ScreenPointToWorldPointInRectangle, which supplies the depth and
 * rejects a placement that cannot be inverted. The local-point and containment queries then hand
 * the x and y of its result to the RectTransform.
 */
#include "platform/engine/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

namespace Platform::Engine {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (camera == nullptr) return {world.x, world.y};
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

Vector2 RectTransformUtility::WorldToScreenPoint(Canvas& canvas, Vector3 world) {
    return WorldToScreenPoint(canvas.EventCamera(), world);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              const Camera* camera, Vector3& world) {
    const float planeZ = rect.GetGameObject().Position().z;
    world = {screen.x, screen.y, planeZ};
    if (camera != nullptr) {
        // The orthographic view looks straight along z: every plane of constant z is met.
        const Vector3 at = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
        world = {at.x, at.y, planeZ};
    }
    // The determinant is the signed area spanned by the two axes: (2, 0) and (0, 3) give 6, while
    // parallel or zero axes give 0 and leave no way back to local coordinates. By now world is
    // already written, so its value means nothing after a false return.
    Vector2 origin, axisX, axisY;
    rect.GetWorldPlacement(origin, axisX, axisY);
    const float determinant = axisX.x * axisY.y - axisX.y * axisY.x;
    return std::isfinite(world.x) && std::isfinite(world.y) && determinant != 0;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              const Camera* camera, Vector2& local) {
    Vector3 world;
    // Cleared before the test, so a failed conversion leaves (0, 0); ScrollRect::LocalPoint
    // ignores the result and depends on this.
    local = {0, 0};
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    local = rect.InverseTransformPoint({world.x, world.y});
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, Canvas& canvas,
                                                              Vector2& local) {
    return ScreenPointToLocalPointInRectangle(rect, screen, canvas.EventCamera(), local);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen, const Camera* camera) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    return rect.ContainsWorldPoint({world.x, world.y});
}

}  // namespace Platform::Engine
