/*
 * Points a copied card's four part references at the parts of the copy's own hierarchy, so it does
 * not drive the template's widgets.
 */
#include "game/minigame/MinigameHolderCard.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {

void MinigameHolderCard::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(parentRt);
    map.Remap(cardText);
    map.Remap(glowImage);
    map.Remap(cardImage);
}

}  // namespace Game
