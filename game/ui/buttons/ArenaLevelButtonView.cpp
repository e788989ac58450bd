/*
 * Paints the arena pill from its text button colours, skipping the parts that are not set.
 */
#include "game/ui/buttons/ArenaLevelButtonView.h"

#include "game/ui/buttons/TextButtonColorData.h"
#include "game/ui/colors/ColorHelper.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Game {

void ArenaLevelButtonView::SetColors(const TextButtonColorData& colors) {
    if (backgroundColorImage != nullptr) backgroundColorImage->SetColor(colors.BackgroundColor);
    if (buttonText != nullptr) buttonText->SetColor(colors.TextColor);
    // The fill is already drawn by backgroundColorImage, so this image takes the same colour with
    // its opacity at 0.
    if (backgroundImage != nullptr) backgroundImage->SetColor(ColorHelper::SetAlpha01(colors.BackgroundColor, 0));
}

}  // namespace Game
