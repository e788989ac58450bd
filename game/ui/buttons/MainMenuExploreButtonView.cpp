/*
 * Gives every model to the two-icon base first, then sets up the badge if the model is also a
 * badge model; a clone's badge pointer is remapped after the base's references.
 */
#include "game/ui/buttons/MainMenuExploreButtonView.h"

#include "game/ui/buttons/BaseBadgeButtonModel.h"
#include "game/ui/buttons/ButtonBadgeView.h"
#include "platform/engine/CloneMap.h"

namespace Game {

void MainMenuExploreButtonView::InitializeButton(const BaseButtonModel& model) {
    BaseDoubleIconButtonView::InitializeButton(model);
    if (const auto* badge = dynamic_cast<const BaseBadgeButtonModel*>(&model)) InitializeBadge(*badge);
}

void MainMenuExploreButtonView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BaseDoubleIconButtonView::RemapReferences(map);
    map.Remap(badgeView);
}

}  // namespace Game
