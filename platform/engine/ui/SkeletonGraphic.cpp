/*
 * Shows a skeleton's pose through UI images, one child object for each slot. Rebuild creates the
 * children in slot order, so a slot's number is also its index in images_. Refresh uses that index
 * every LateUpdate to move, size and recolour them. After the skeleton's slots change, Rebuild has
 * to run again before the indices match.
 */
#include "platform/engine/ui/SkeletonGraphic.h"

#include <cmath>

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Platform::Engine {

void SkeletonGraphic::Start() {
    if (images_.empty()) Rebuild();
}

void SkeletonGraphic::LateUpdate() { Refresh(); }

void SkeletonGraphic::Rebuild() {
    // The old children go before the skeleton is checked, so rebuilding without a skeleton simply
    // empties the graphic.
    for (Image* image : images_) {
        if (image != nullptr) GameObject::Destroy(image->GetGameObject());
    }
    images_.clear();
    if (skeleton == nullptr || skeleton->Data() == nullptr) return;
    for (const SkeletonData::Slot& slot : skeleton->Data()->slots) {
        GameObject& object = GameObject::Create(slot.name);
        object.SetParent(&GetGameObject(), false);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchorMin({0.5f, 0.5f});
        rect.SetAnchorMax({0.5f, 0.5f});
        rect.SetPivot({0.5f, 0.5f});
        auto& image = object.AddComponent<Image>();
        image.SetRaycastTarget(false);
        images_.push_back(&image);
    }
    Refresh();
}

void SkeletonGraphic::Refresh() {
    if (skeleton == nullptr || skeleton->Data() == nullptr) return;
    const auto* own = GetGameObject().GetComponent<RectTransform>();
    const float height = skeleton->Data()->height;
    // Only the height sets the scale, which keeps the proportions: a rectangle 200 high and a
    // skeleton 400 high give 0.5.
    const float unit = own != nullptr && height > 0 ? own->GetRect().height / height : 1.0f;
    // Everything is hidden first, so slots absent from this pose stay hidden.
    for (Image* image : images_) {
        if (image != nullptr) image->GetGameObject().SetActive(false);
    }
    for (const SkeletonSlotPose& placed : skeleton->ComputePose()) {
        if (placed.slot < 0 || static_cast<std::size_t>(placed.slot) >= images_.size()) continue;
        Image* image = images_[static_cast<std::size_t>(placed.slot)];
        if (image == nullptr) continue;
        GameObject& object = image->GetGameObject();
        object.SetActive(true);
        auto* rect = object.GetComponent<RectTransform>();
        const Affine2D& p = placed.placement;
        rect->SetAnchoredPosition({p.offset.x * unit, p.offset.y * unit});
        rect->SetLocalRotationZ(static_cast<float>(std::atan2(p.c, p.a) * 180.0 / 3.14159265358979323846));
        // Scale goes into the size rather than the transform: with p.a 0 and p.c 2, the angle is
        // 90 degrees and sx is 2, so a width of 10 becomes 20 times unit.
        const float sx = std::sqrt(p.a * p.a + p.c * p.c);
        const float sy = std::sqrt(p.b * p.b + p.d * p.d);
        rect->SetSizeDelta({placed.width * sx * unit, placed.height * sy * unit});
        image->SetColor(placed.color);
        if (material != nullptr && image->GetMaterial() != material) image->SetMaterial(material);
        if (image->GetSprite() != placed.sprite) image->SetSprite(placed.sprite);
    }
}

void SkeletonGraphic::RemapReferences(const CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(skeleton);
    // Iterating by reference lets the map replace the pointers inside images_ itself.
    for (Image*& image : images_) map.Remap(image);
}

}  // namespace Platform::Engine
