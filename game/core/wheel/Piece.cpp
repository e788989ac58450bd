/*
 * Points a copied piece's text, text rectangle and visual parent at the copy's own parts.
 */
#include "game/core/wheel/Piece.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {

void Piece::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(textComponent);
    map.Remap(textRectTransform);
    map.Remap(visualParent);
}

}  // namespace Game
