#pragma once

#include <cstdint>
#include <limits>

#include "platform/engine/Component.h"
#include "platform/engine/math/Vector3.h"

namespace Platform::Engine {

// A box that ray casts hit: `center` and `size` in its object's own space (scaled with the object;
// its turn about z turns the box, its turns about x and y narrow the box's outline as seen along
// z). A trigger is hit only when a cast asks for triggers. Copies keep the settings.
class BoxCollider final : public Cloneable<BoxCollider> {
public:
    Vector3 center;
    Vector3 size{1, 1, 1};
    bool isTrigger = false;
};

// A ray: where it starts and where it goes (normalised by the casts).
struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};
};

// What a cast hit: the collider, the world point where the ray enters it and the distance to it.
struct RaycastHit {
    BoxCollider* collider = nullptr;
    Vector3 point;
    float distance = 0;
};

// Whether a cast hits triggers: by the physics setting (on unless changed), never, or always.
enum class QueryTriggerInteraction {
    UseGlobal = 0,
    Ignore = 1,
    Collide = 2,
};

// Ray casts against the box colliders of the loaded scenes' active objects. The scene's cameras
// are orthographic (Camera), so the rays that matter run along z; a ray along another direction
// is cast all the same against each box's outline as seen along the ray's z travel, and a ray with
// no travel along z hits nothing. Main thread only.
class Physics final {
public:
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr std::int32_t AllLayers = ~0;
    // Every layer but "Ignore Raycast".
    static constexpr std::int32_t DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);

    Physics() = delete;

    // The nearest collider the ray enters within `maxDistance` on one of the mask's layers (an
    // object's layer L counts when bit L of the mask is set); false when there is none. A ray that
    // starts inside a box hits it at distance 0.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
                        std::int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Whether casts with UseGlobal hit triggers (true unless changed; reset by ResetForTests).
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    static void ResetForTests() { SetQueriesHitTriggers(true); }
};

}  // namespace Platform::Engine
