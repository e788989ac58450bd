/*
 * On cloning, points the bell's two part references at the copy's own objects instead of the
 * source's.
 */
#include "game/ui/buttons/NotificationBellView.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

void NotificationBellView::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(bellRt);
    map.Remap(bellImage);
}

}  // namespace Game
