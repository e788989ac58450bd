/*
 * Casts a ray by testing the listed box colliders in turn and keeping the nearest hit. The
 * enabled, trigger and layer checks come first, then the distance to the box's near face along z,
 * then whether the point reached there lies within the box's outline in its object's own xy space.
 * The trigger setting is the one shared state, read by a cast only under UseGlobal.
 */
#include "platform/engine/Physics.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/math/Affine2D.h"
#include "platform/engine/math/Vector2.h"

namespace Platform::Engine {
namespace {

bool& HitTriggers() {
    static bool hit = true;
    return hit;
}

constexpr float kDegrees = 3.14159265358979323846f / 180.0f;

}  // namespace

bool Physics::QueriesHitTriggers() { return HitTriggers(); }
void Physics::SetQueriesHitTriggers(bool hit) { HitTriggers() = hit; }

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::int32_t layerMask,
                      QueryTriggerInteraction triggers) {
    const float length = std::sqrt(ray.direction.x * ray.direction.x + ray.direction.y * ray.direction.y +
                                   ray.direction.z * ray.direction.z);
    if (length <= 0) return false;
    const Vector3 direction{ray.direction.x / length, ray.direction.y / length, ray.direction.z / length};
    // The distance below divides by direction.z, so a ray almost flat in the xy plane is turned
    // away first.
    if (std::abs(direction.z) < 1e-6f) return false;
    const bool withTriggers = triggers == QueryTriggerInteraction::Collide ||
                              (triggers == QueryTriggerInteraction::UseGlobal && QueriesHitTriggers());
    bool found = false;
    RaycastHit best;
    for (BoxCollider* box : FindObjectsOfType<BoxCollider>()) {
        if (!box->Enabled() || (box->isTrigger && !withTriggers)) continue;
        const GameObject& object = box->GetGameObject();
        const int layer = object.Layer();
        // The range check comes before the shift, which is undefined for a layer outside 0 to 31.
        if (layer < 0 || layer > 31 || (layerMask & (std::int32_t{1} << layer)) == 0) continue;
        const Vector3 scale = object.LossyScale();
        const Vector3 turns = object.EulerAngles();
        // The box's depth along z, about the object's world z.
        const float middleZ = object.Position().z + box->center.z * scale.z;
        const float halfDepth = std::abs(box->size.z * scale.z) / 2;
        // The face met first depends on the travel: for a box from z -0.5 to 0.5, a ray going
        // straight along +z from z -10 meets -0.5 at distance 9.5.
        const float nearZ = direction.z > 0 ? middleZ - halfDepth : middleZ + halfDepth;
        float distance = (nearZ - ray.origin.z) / direction.z;
        const bool startsInside = std::abs(ray.origin.z - middleZ) <= halfDepth;
        if (startsInside) distance = 0;
        if (distance < 0 || distance > maxDistance) continue;
        const Vector3 point{ray.origin.x + direction.x * distance, ray.origin.y + direction.y * distance,
                            ray.origin.z + direction.z * distance};
        // The outline seen along z: the turns about y and x narrow it, depth showing at the sides.
        const Vector2 local = object.WorldPlacement().Invert({point.x, point.y});
        const float cy = std::abs(std::cos(turns.y * kDegrees)), sy = std::abs(std::sin(turns.y * kDegrees));
        const float cx = std::abs(std::cos(turns.x * kDegrees)), sx = std::abs(std::sin(turns.x * kDegrees));
        const float depth = scale.z != 0 ? std::abs(box->size.z * scale.z) : 0;
        // `local` is in the object's units, so the world depth is divided by the scale. With
        // size.x 2, depth 1, scale 1 and a y turn of 90 degrees, halfWidth is about 0.5.
        const float halfWidth = std::abs(box->size.x) / 2 * cy + (scale.x != 0 ? depth / std::abs(scale.x) : 0) / 2 * sy;
        const float halfHeight = std::abs(box->size.y) / 2 * cx + (scale.y != 0 ? depth / std::abs(scale.y) : 0) / 2 * sx;
        if (std::abs(local.x - box->center.x) > halfWidth || std::abs(local.y - box->center.y) > halfHeight) continue;
        // At equal distances the box listed first stays.
        if (!found || distance < best.distance) {
            best = {box, point, distance};
            found = true;
        }
    }
    // A miss leaves the caller's `hit` as it was.
    if (found) hit = best;
    return found;
}

}  // namespace Platform::Engine
