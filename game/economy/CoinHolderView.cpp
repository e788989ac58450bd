/*
 * Repoints a cloned coin holder's part references through the clone map, so that the copy works on
 * its own parts instead of the template's.
 */
#include "game/economy/CoinHolderView.h"

#include "framework/ui/Button.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {

void CoinHolderView::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(rectTransform);
    map.Remap(backgroundImage);
    map.Remap(coinIconImage);
    map.Remap(countText);
    map.Remap(button);
}

}  // namespace Game
