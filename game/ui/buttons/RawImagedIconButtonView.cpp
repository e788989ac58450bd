/*
 * Paints an avatar tile and switches it between its selected and unselected look. InitializeButton
 * sets the actions, then the colours, then the selection; the parts are optional, and missing ones
 * are skipped.
 */
#include "game/ui/buttons/RawImagedIconButtonView.h"

#include "game/ui/buttons/RawImagedIconButtonModel.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

namespace {

void Show(Platform::Engine::Component* component, bool shown) {
    if (component != nullptr) component->GetGameObject().SetActive(shown);
}

}  // namespace

void RawImagedIconButtonView::InitializeButton(const BaseButtonModel& model) {
    SetButtonActions(model);
    // Any other kind of model still gets its actions, but colours and selection stay as they are.
    const auto* tile = dynamic_cast<const RawImagedIconButtonModel*>(&model);
    if (tile == nullptr) return;
    SetColors(tile->ColorData);
    SetSelectedState(tile->isSelected);
}

// The icon button's colours are ignored; the halo is white for all tiles.
void RawImagedIconButtonView::SetColors(const IconButtonColorData& /*colors*/) {
    if (selectionHaloImage != nullptr) selectionHaloImage->SetColor({1, 1, 1, 1});
}

void RawImagedIconButtonView::SetColors(const RawImagedIconButtonColorData& colors) {
    // The cast selects the overload above; without it this function would call itself endlessly.
    SetColors(static_cast<const IconButtonColorData&>(colors));
    if (selectionBackgroundImage != nullptr) selectionBackgroundImage->SetColor(colors.primaryColor);
    if (selectionCheckmarkImage != nullptr) selectionCheckmarkImage->SetColor(colors.secondaryColor);
}

void RawImagedIconButtonView::SetSelectedState(bool selected) {
    Show(selectionBackgroundImage, selected);
    Show(selectionCheckmarkImage, selected);
    // The render and the icon take turns: exactly one is active when both exist.
    Show(renderImage, selected);
    Show(iconImage, !selected);
    // Only an unselected tile wears the overlay material; selecting it clears the halo's material.
    if (selectionHaloImage != nullptr) selectionHaloImage->SetMaterial(selected ? nullptr : overlayMaterial);
}

Platform::Engine::RectTransform* RawImagedIconButtonView::SelectionTickRt() const {
    return selectionBackgroundImage != nullptr
               ? selectionBackgroundImage->GetGameObject().GetComponent<Platform::Engine::RectTransform>()
               : nullptr;
}

// The base call comes first for the inherited parts; new image pointers belong in this list.
void RawImagedIconButtonView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BaseIconButtonView::RemapReferences(map);
    map.Remap(renderImage);
    map.Remap(selectionHaloImage);
    map.Remap(selectionBackgroundImage);
    map.Remap(selectionCheckmarkImage);
}

}  // namespace Game
