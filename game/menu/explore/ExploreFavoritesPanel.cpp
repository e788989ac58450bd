/*
 * Switches the panel for an empty favourites list on and off and fills its two texts. Each part
 * may be null and is then skipped, while the shown flag is kept apart from the panel's active
 * state.
 */
#include "game/menu/explore/ExploreFavoritesPanel.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/localization/Localization.h"

namespace Game {

void ExploreFavoritesPanel::Show() {
    if (panel != nullptr) panel->GetGameObject().SetActive(true);
    _shown = true;
    if (titleText != nullptr) titleText->SetText(Lanmere::Corvane::Tools::Localization::GetText("YourFavoritesText"));
    if (descriptionText != nullptr) {
        descriptionText->SetText(Lanmere::Corvane::Tools::Localization::GetText("NoFavoriesDescText"));
    }
}

// Leaves _shown set: IsShown stays true until MarkHidden, so ending a show fully takes both calls.
void ExploreFavoritesPanel::Hide() {
    if (panel != nullptr) panel->GetGameObject().SetActive(false);
}

void ExploreFavoritesPanel::SetColors(Platform::Engine::Color title, Platform::Engine::Color description) {
    if (descriptionText != nullptr) descriptionText->SetColor(description);
    if (titleText != nullptr) titleText->SetColor(title);
}

// Points a clone at its own copies of the parts instead of those of the panel it was cloned from.
void ExploreFavoritesPanel::RemapReferences(const Platform::Engine::CloneMap& map) {
    Component::RemapReferences(map);
    map.Remap(panel);
    map.Remap(canvasGroup);
    map.Remap(titleText);
    map.Remap(descriptionText);
}

}  // namespace Game
