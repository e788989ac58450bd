/*
 * Runs one selectable row. InitializeButton keeps the model's colours, wires the tap and draws the
 * starting state; each later change sets _isSelected and calls Refresh, which derives the look
 * from that flag and the kept colours. SetColors alone paints the unselected label and fill and
 * gives the tick and halo their own alpha, so Refresh has to follow it for the selection to show
 * correctly.
 */
#include "game/ui/buttons/SelectionButtonView.h"

#include "framework/listeners/Listener.h"
#include "game/ui/buttons/SelectionButtonModel.h"
#include "game/ui/colors/ColorHelper.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Game {

void SelectionButtonView::InitializeButton(const BaseButtonModel& model) {
    const auto* selection = dynamic_cast<const SelectionButtonModel*>(&model);
    if (selection == nullptr) return;
    // Stored before SetColors runs, because the tick and halo colours are read from this field and
    // not from the parameter.
    _selectionButtonColorData = selection->SelectionColorData;
    SelectionButtonModel wired = *selection;
    // The given model is const, so Select is added to a local one. Coming last, it leaves the
    // tapped row selected even if an owner's listener has just deselected every row.
    wired.OnClick += TANDREL_LISTENER(this, &SelectionButtonView::Select);
    SetButtonActions(wired);
    SetColors(_selectionButtonColorData);
    SetText(selection->Text);
    _isSelected = selection->IsSelected;
    Refresh();
}

void SelectionButtonView::SetColors(const TextButtonColorData& colors) {
    if (backgroundImage != nullptr)
        backgroundImage->SetColor(ColorHelper::SetAlpha255(colors.BackgroundColor, BACKGROUND_IMAGE_ALPHA_255));
    if (backgroundColorImage != nullptr) backgroundColorImage->SetColor(colors.BackgroundColor);
    if (buttonText != nullptr) buttonText->SetColor(colors.TextColor);
    // The tick and the halo take the kept selection colours.
    if (selectionTickImage != nullptr) selectionTickImage->SetColor(_selectionButtonColorData.SelectionTickColor);
    if (selectionHaloImage != nullptr) selectionHaloImage->SetColor(_selectionButtonColorData.SelectionHaloColor);
}

void SelectionButtonView::RippleAnimation(Platform::Engine::Vector2 /*localPosition*/, Platform::Engine::Color /*rippleColor*/) {}

void SelectionButtonView::SetIsSelected(bool selected) {
    _isSelected = selected;
    Refresh();
}

void SelectionButtonView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BaseTextButtonView::RemapReferences(map);
    map.Remap(selectionTickImage);
    map.Remap(selectionHaloImage);
}

void SelectionButtonView::Refresh() {
    const float alpha = _isSelected ? 1.0f : 0.0f;
    // The alpha is replaced, not scaled: a halo colour with alpha 0.5 still shows at 1 when
    // selected.
    if (selectionTickImage != nullptr)
        selectionTickImage->SetColor(ColorHelper::SetAlpha01(selectionTickImage->GetColor(), alpha));
    if (selectionHaloImage != nullptr)
        selectionHaloImage->SetColor(ColorHelper::SetAlpha01(selectionHaloImage->GetColor(), alpha));
    // The label and fill come from the kept colours, so other colours passed to SetColors last
    // only until the next Refresh.
    const SelectionButtonColorData& colors = _selectionButtonColorData;
    if (buttonText != nullptr) buttonText->SetColor(_isSelected ? colors.SelectedTextColor : colors.TextColor);
    if (backgroundColorImage != nullptr)
        backgroundColorImage->SetColor(_isSelected ? colors.SelectedBackgroundColor : colors.BackgroundColor);
}

}  // namespace Game
