/*
 * Wires, colours and sizes the pill. Its shape is drawn by two images: backgroundImage gets the
 * background colour at a fixed alpha, backgroundColorImage the same colour at its own alpha. The
 * visual states repaint only the second image and, in the colour-data form, the label. Missing
 * images or labels are skipped.
 */
#include "game/ui/buttons/RoundedButtonView.h"

#include "game/ui/buttons/BaseButtonModel.h"
#include "game/ui/buttons/ButtonStateColorData.h"
#include "game/ui/buttons/TextButtonColorData.h"
#include "game/ui/colors/ColorHelper.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Game {

void RoundedButtonView::InitializeButton(const BaseButtonModel& model) {
    SetButtonActions(model);
    SetTextAndButtonSize(model.Text, model.MinWidthDecreaseDifference, model.MinWidthIncreaseDifference);
}

void RoundedButtonView::SetColors(const TextButtonColorData& colors) {
    if (backgroundImage != nullptr)
        backgroundImage->SetColor(ColorHelper::SetAlpha255(colors.BackgroundColor, BACKGROUND_IMAGE_ALPHA_255));
    if (backgroundColorImage != nullptr) backgroundColorImage->SetColor(colors.BackgroundColor);
    if (buttonText != nullptr) buttonText->SetColor(colors.TextColor);
}

void RoundedButtonView::SetSizeDelta(Platform::Engine::Vector2 size) {
    if (!isAutoSizingEnabled) return;
    BaseTextButtonView::SetSizeDelta(size);
    SetRoundedCorners(size.y);
}

void RoundedButtonView::SetRoundedCorners(float height) {
    // A height of zero would divide by zero and a negative one would turn the multiplier negative,
    // so the corners keep their last value.
    if (height <= 0) return;
    // Height 99 gives 1, 49.5 gives 2 and 198 gives 0.5: the lower the pill, the smaller its
    // sliced corners are drawn.
    const float multiplier = DEFAULT_ROUNDED_CORNER_SIZE / height;
    if (backgroundImage != nullptr) backgroundImage->SetPixelsPerUnitMultiplier(multiplier);
    if (backgroundColorImage != nullptr) backgroundColorImage->SetPixelsPerUnitMultiplier(multiplier);
}

void RoundedButtonView::SetButtonVisualState(bool enabled, float enabledAlpha) {
    if (backgroundColorImage == nullptr) return;
    // Only the alpha is replaced. Dimming overwrites the earlier alpha, so the caller has to
    // supply it again through enabledAlpha when enabling.
    backgroundColorImage->SetColor(
        ColorHelper::SetAlpha01(backgroundColorImage->GetColor(), enabled ? enabledAlpha : _disabledAlpha));
}

// This form replaces the colours whole, alpha included, so _disabledAlpha plays no part.
void RoundedButtonView::SetButtonVisualState(bool enabled, const ButtonStateColorData& data) {
    if (backgroundColorImage != nullptr) backgroundColorImage->SetColor(enabled ? data.bgEnabledColor : data.bgDisabledColor);
    if (buttonText != nullptr) buttonText->SetColor(enabled ? data.textEnabledColor : data.textDisabledColor);
}

}  // namespace Game
