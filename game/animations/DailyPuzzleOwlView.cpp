/*
 * Points a copied owl figure at its own parts. Each pointer field needs its Remap beside the
 * base's, or the copy would go on using the template's object.
 */
#include "game/animations/DailyPuzzleOwlView.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

void DailyPuzzleOwlView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(owlMeshObject);
    map.Remap(owlPatternSpriteRenderer);
    map.Remap(cardCenterReferenceTransform);
}

Platform::Engine::RectTransform* DailyPuzzleOwlView::OwlParentTransform() const {
    return GetGameObject().GetComponent<Platform::Engine::RectTransform>();
}

}  // namespace Game
