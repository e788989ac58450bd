/*
 * Looks the rectangle up on each call instead of caching it, so a later change of rectTransform
 * takes effect at once; the result can be null.
 */
#include "game/ui/layout/SafeAreaRect.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

Platform::Engine::RectTransform* SafeAreaRect::Rect() const {
    return rectTransform != nullptr ? rectTransform : GetGameObject().GetComponent<Platform::Engine::RectTransform>();
}

void SafeAreaRect::RemapReferences(const Platform::Engine::CloneMap& map) { map.Remap(rectTransform); }

}  // namespace Game
