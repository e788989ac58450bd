/*
 * Paints the fill and the icon in the given colours, alpha included, and skips an image that is
 * not set.
 */
#include "game/ui/buttons/RoundedIconButtonView.h"

#include "platform/engine/ui/Image.h"

namespace Game {

void RoundedIconButtonView::SetColors(const RoundedIconButtonColorData& colors) {
    if (backgroundImage != nullptr) backgroundImage->SetColor(colors.BackgroundColor);
    if (iconImage != nullptr) iconImage->SetColor(colors.IconColor);
}

}  // namespace Game
