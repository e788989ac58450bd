#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/math/Vector2.h"

namespace Platform::Engine {

// A flat box that 2D point queries find: `offset` and `size` in its object's own space, so it
// moves, turns and scales with the object in the xy plane. Copies keep the settings.
class BoxCollider2D final : public Cloneable<BoxCollider2D> {
public:
    Vector2 offset;
    Vector2 size{1, 1};
};

// Point queries against the 2D box colliders of the loaded scenes' active objects, on the xy plane
// (z plays no part). Main thread only.
class Physics2D final {
public:
    static constexpr std::int32_t AllLayers = ~0;

    Physics2D() = delete;

    // The collider under the world point on one of the mask's layers (an object's layer L counts when
    // bit L is set): of several, the one made last (on top); nullptr when there is none.
    static BoxCollider2D* OverlapPoint(Vector2 point, std::int32_t layerMask = AllLayers);
};

}  // namespace Platform::Engine
