/*
 * Points a cloned shard's root, picture and shadow at the clone's own objects, after the base
 * class has remapped its references.
 */
#include "game/animations/KintsugiShardView.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

void KintsugiPieceView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(parentTransform);
    map.Remap(sprite);
    map.Remap(shadowSprite);
}

}  // namespace Game
