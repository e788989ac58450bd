/*
 * Applies a view model to the toggle's parts, skipping parts that are not set, and redirects the
 * part pointers when the toggle is cloned from a template.
 */
#include "game/economy/NoAdsToggleView.h"

#include "framework/ui/Button.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Game {

void NoAdsToggleView::Initialize(const NoAdsToggleViewModel& model) {
    GetGameObject().SetActive(model.IsEnabled);
    if (adsText != nullptr) adsText->SetColor(model.AdsTextColor);
    if (onText != nullptr) onText->SetColor(model.ToggleTextColor);
    if (borderImage != nullptr) borderImage->SetColor(model.ToggleBackgroundColor);
    if (toggleImage != nullptr) toggleImage->SetColor(model.ToggleBackgroundColor);
    if (button == nullptr) return;
    // Add returns the resulting list, so it is assigned back; starting from the current list keeps
    // listeners registered earlier.
    button->ButtonClickEvent = button->ButtonClickEvent.Add(model.OnClick);
    button->PointerDownEvent = button->PointerDownEvent.Add(model.OnPressed);
    button->PointerExitEvent = button->PointerExitEvent.Add(model.OnReleased);
}

void NoAdsToggleView::RemapReferences(const Platform::Engine::CloneMap& map) {
    // Each pointer to a part needs its line here, otherwise a clone would go on using the
    // template's part.
    map.Remap(adsText);
    map.Remap(onText);
    map.Remap(borderImage);
    map.Remap(toggleImage);
    map.Remap(button);
    map.Remap(canvasGroup);
}

}  // namespace Game
