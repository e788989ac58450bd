#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"

namespace Platform::Engine {

class CloneMap;
class Image;
class Material;
class SkeletonAnimation;

// The UI variant of the skeletal animation player: draws the pose of the SkeletonAnimation on its
// own object in the canvas, one image per slot (children made at its start, in draw order) showing
// the slot's picture (a plain rectangle without one) tinted by its colour, each frame after the
// updates. The skeleton's units become the rectangle's: its height spans the
// skeleton's height, centred. Images take no touches. Main thread only.
class SkeletonGraphic final : public Cloneable<SkeletonGraphic> {
public:
    SkeletonAnimation* skeleton = nullptr;
    // The graphic's own material, taken by every slot image when set (else the images keep theirs).
    std::shared_ptr<Material> material;

    void Start() override;
    void LateUpdate() override;
    // Makes the slot images now (Start does it when they are missing) and places them.
    void Rebuild();
    // Places the slot images for the skeleton's current pose.
    void Refresh();

    const std::vector<Image*>& SlotImages() const { return images_; }

    void RemapReferences(const CloneMap& map) override;

private:
    std::vector<Image*> images_;
};

}  // namespace Platform::Engine
