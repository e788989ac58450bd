/*
 * Passes a model's actions, label and width limits to the base button and paints its parts,
 * skipping those that are not set.
 */
#include "game/ui/buttons/DefaultButtonView.h"

#include "game/ui/buttons/BaseButtonModel.h"
#include "game/ui/buttons/TextButtonColorData.h"
#include "game/ui/colors/ColorHelper.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Game {

void DefaultButtonView::InitializeButton(const BaseButtonModel& model) {
    SetButtonActions(model);
    SetTextAndButtonSize(model.Text, model.MinWidthDecreaseDifference, model.MinWidthIncreaseDifference);
}

void DefaultButtonView::SetColors(const TextButtonColorData& colors) {
    // At so low an alpha this image is practically invisible; the fill the player sees comes from
    // backgroundColorImage.
    if (backgroundImage != nullptr)
        backgroundImage->SetColor(ColorHelper::SetAlpha255(colors.BackgroundColor, BACKGROUND_IMAGE_ALPHA_255));
    if (backgroundColorImage != nullptr) backgroundColorImage->SetColor(colors.BackgroundColor);
    if (buttonText != nullptr) buttonText->SetColor(colors.TextColor);
}

}  // namespace Game
