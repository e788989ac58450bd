/*
 * Tints the line drawn between two song rows and, after the base class, hands its rectangle and
 * image pointers to the clone map.
 */
#include "game/menu/explore/SeparatorView.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

void SeparatorView::Initialize(Platform::Engine::Color color) {
    if (image != nullptr) image->SetColor(color);
}

void SeparatorView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Component::RemapReferences(map);
    map.Remap(rectTransform);
    map.Remap(image);
}

}  // namespace Game
