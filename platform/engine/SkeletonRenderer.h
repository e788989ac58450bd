#pragma once

#include "platform/engine/BaseRenderer.h"
#include "platform/engine/Component.h"

namespace Platform::Engine {

class CloneMap;
class SkeletonAnimation;

// The world variant of the skeletal animation player's drawing: the display draws the pose of the
// SkeletonAnimation in the scene with this renderer's sorting layer and order, each slot its picture
// (or a plain rectangle) tinted by the slot's colour, placed, turned and scaled with this object.
// `pixelsPerUnit` skeleton units make one world unit (100, as a sprite's pixels do), and the
// material's tint and blend apply as they do to sprites. Main thread only.
class SkeletonRenderer final : public Cloneable<SkeletonRenderer, BaseRenderer> {
public:
    SkeletonAnimation* skeleton = nullptr;
    float pixelsPerUnit = 100.0f;

    void RemapReferences(const CloneMap& map) override;
};

}  // namespace Platform::Engine
