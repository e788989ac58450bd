/*
 * Passes the renderer's raw skeleton pointer through the clone map, after the base class's own
 * remapping.
 */
#include "platform/engine/SkeletonRenderer.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/SkeletonAnimation.h"

namespace Platform::Engine {

void SkeletonRenderer::RemapReferences(const CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(skeleton);
}

}  // namespace Platform::Engine
