/*
 * Sizes a labelled button from its text and size type. The label has to be set before
 * SetBackgroundSize measures it, the order SetTextAndButtonSize follows, and both sizing paths end
 * in the virtual SetSizeDelta.
 */
#include "game/ui/buttons/BaseTextButtonView.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {

void BaseTextButtonView::SetBackgroundSize(float decreaseMinWidth, float increaseMinWidth) {
    const float labelWidth = LabelPreferredWidth();
    float width = 0;
    if (labelWidth > MAX_WIDTH - TEXT_MARGIN) {
        if (buttonText != nullptr) {
            buttonText->SetResizeTextForBestFit(true);
            buttonText->SetResizeTextMinSize(0);
        }
        width = MAX_WIDTH;
    } else {
        width = labelWidth + TEXT_MARGIN;
        // With no adjustments a label 100 wide gives 148, which is raised to 180; with a decrease
        // of 40 the minimum is 140 and 148 stands.
        const float minimum = MIN_WIDTH - decreaseMinWidth + increaseMinWidth;
        if (width < minimum) {
            width = minimum;
        } else if (width > MAX_WIDTH) {
            width = MAX_WIDTH;
        }
    }
    // This must precede GetButtonHeight, which reads _currentSizeType and not sizeType. For the
    // same reason SetHeight does not pick up a new sizeType until this method has run.
    _currentSizeType = sizeType;
    SetSizeDelta({width, GetButtonHeight()});
}

void BaseTextButtonView::SetSizeDelta(Platform::Engine::Vector2 size) {
    if (selfRectTransform != nullptr) selfRectTransform->SetSizeDelta(size);
}

void BaseTextButtonView::SetTextAndButtonSize(const std::string& text, float forcedSmallerWidthDifference,
                                              float forceBiggerWidthDifference) {
    // An empty text keeps the present label, which is then measured again.
    if (!text.empty()) SetText(text);
    SetBackgroundSize(forcedSmallerWidthDifference, forceBiggerWidthDifference);
}

void BaseTextButtonView::SetText(const std::string& text) {
    if (buttonText != nullptr) buttonText->SetText(text);
}

float BaseTextButtonView::GetButtonHeight() const {
    return BASE_HEIGHT + SIZE_HEIGHT_DIFFERENCE * static_cast<float>(_currentSizeType);
}

void BaseTextButtonView::SetHeight() {
    const float width = selfRectTransform != nullptr ? selfRectTransform->SizeDelta().x : 0;
    SetSizeDelta({width, GetButtonHeight()});
}

void BaseTextButtonView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BaseSoviButtonView::RemapReferences(map);
    map.Remap(buttonText);
}

// The 0 for a missing label becomes 48 with the margin, so such a button normally ends at the
// minimum width.
float BaseTextButtonView::LabelPreferredWidth() const {
    return buttonText != nullptr ? buttonText->PreferredWidth() : 0;
}

}  // namespace Game
