/*
 * Points a cloned button's badge reference, besides those the base handles, at the clone's own
 * part.
 */
#include "game/ui/buttons/DailyPuzzleButtonView.h"

#include "game/ui/buttons/ButtonBadgeView.h"
#include "platform/engine/CloneMap.h"

namespace Game {

void DailyPuzzleButtonView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BaseDoubleIconButtonView::RemapReferences(map);
    map.Remap(badgeView);
}

}  // namespace Game
