#pragma once

#include <memory>

#include "game/ui/buttons/BaseIconButtonView.h"
#include "game/ui/buttons/RawImagedIconButtonColorData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Material.h"

namespace Platform::Engine {
class RawImage;
}

namespace Game {

// An avatar tile of the profile screen: a rendered picture (a raw image) with a selected state. A
// selected tile shows its selection background, checkmark and picture and hides its icon; an
// unselected one the reverse. The halo draws with the default UI material (none of its own) when
// selected and with the overlay material otherwise. Every tap runs the click, a selected tile's too.
// SetColors with the tile's own record: halo white, selection background primary, checkmark
// secondary; a plain icon record whitens the halo only.
class RawImagedIconButtonView final : public Platform::Engine::Cloneable<RawImagedIconButtonView, BaseIconButtonView> {
public:
    bool SizeChangeEnabled() const override { return false; }
    bool RippleAnimationEnabled() const override { return false; }
    bool MultiClickEnabled() const override { return true; }
    // The wiring, then the model's colours and selection when it is a RawImagedIconButtonModel.
    void InitializeButton(const BaseButtonModel& model) override;
    void SetColors(const IconButtonColorData& colors) override;
    void SetColors(const RawImagedIconButtonColorData& colors);
    void UpdateColors(const RawImagedIconButtonColorData& colors) { SetColors(colors); }
    void SetSelectedState(bool selected);

    Platform::Engine::Image* SelectionHaloImage() const { return selectionHaloImage; }
    Platform::Engine::RectTransform* SelectionTickRt() const;

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::RawImage* renderImage = nullptr;
    Platform::Engine::Image* selectionHaloImage = nullptr;
    Platform::Engine::Image* selectionBackgroundImage = nullptr;
    Platform::Engine::Image* selectionCheckmarkImage = nullptr;
    std::shared_ptr<Platform::Engine::Material> overlayMaterial;
};

}  // namespace Game
