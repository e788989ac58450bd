/*
 * Extends the pill's sizing to make room for an icon beside the label. SetSizeDelta fits the label
 * and its holder first, then hands the base class a width grown by the icon's.
 */
#include "game/ui/buttons/RoundedTextIconButtonView.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {

namespace {

// A missing part or rectangle counts as width 0, so without an icon the button keeps the width it
// was given.
float WidthOf(const Platform::Engine::Component* part) {
    if (part == nullptr) return 0;
    const auto* rect = part->GetGameObject().GetComponent<Platform::Engine::RectTransform>();
    return rect != nullptr ? rect->GetRect().width : 0;
}

}  // namespace

void RoundedTextIconButtonView::SetSizeDelta(Platform::Engine::Vector2 size) {
    const float iconWidth = WidthOf(iconImage);
    if (textIconHolder != nullptr && buttonText != nullptr) {
        const float labelWidth = LabelPreferredWidth();
        if (auto* labelRect = buttonText->GetGameObject().GetComponent<Platform::Engine::RectTransform>()) {
            labelRect->SetSizeWithCurrentAnchors(0, labelWidth);
        }
        // A label of 80 and an icon of 20 give a holder of 103, while the button itself grows by
        // 20 only. This fitting runs even with auto-sizing off, since that check sits in the base
        // call below.
        textIconHolder->SetSizeWithCurrentAnchors(0, labelWidth + iconWidth + ICON_SPACING);
    }
    RoundedButtonView::SetSizeDelta({size.x + iconWidth, size.y});
}

void RoundedTextIconButtonView::RemapReferences(const Platform::Engine::CloneMap& map) {
    RoundedButtonView::RemapReferences(map);
    map.Remap(textIconHolder);
}

}  // namespace Game
