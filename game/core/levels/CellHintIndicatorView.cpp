/*
 * Places, colours, shows and hides the two circles that mark a hint cell. Initialize copies the
 * model and lays the circles out at once, leaving the outer one at scale 0; StartAppearAnimation
 * then sets full scale and AnimateHintIndicatorDisappear sets both alphas to 0, each in one step.
 * Since copies are reused, every new use has to begin with Initialize.
 */
#include "game/core/levels/CellHintIndicatorView.h"

#include "game/core/levels/Cell.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

void CellHintIndicatorView::Initialize(const CellHintIndicatorModel& model) {
    _animationConfig = model.animationConfig;
    _parentCell = model.parentCell;
    _outerCircleColor = model.outerCircleColor;
    _innerCircleColor = model.innerCircleColor;
    // The cell's width is measured here and kept, so a later change of the cell's size needs
    // another Initialize.
    _parentCellSize = _parentCell != nullptr ? _parentCell->rect().GetRect().width : 0.0f;
    disappearing = false;
    SetIndicatorSizeAndPosition();
}

void CellHintIndicatorView::SetIndicatorSizeAndPosition() {
    if (indicatorInnerCircleImage != nullptr) indicatorInnerCircleImage->SetColor(_innerCircleColor);
    if (indicatorOuterCircleImage != nullptr) indicatorOuterCircleImage->SetColor(_outerCircleColor);
    const float size = _parentCellSize;
    if (indicatorOuterCircleRt != nullptr) {
        // For a cell 100 wide the outer circle gets size 20 and position (-10, 10), and the inner
        // one size 10.
        indicatorOuterCircleRt->SetSizeDelta({0.2f * size, 0.2f * size});
        indicatorOuterCircleRt->SetAnchoredPosition({-0.1f * size, 0.1f * size});
        indicatorOuterCircleRt->SetLocalScale({0, 0, 0});
    }
    if (indicatorInnerCircleRt != nullptr) indicatorInnerCircleRt->SetSizeDelta({0.1f * size, 0.1f * size});
}

void CellHintIndicatorView::StartAppearAnimation() {
    if (indicatorOuterCircleRt != nullptr) indicatorOuterCircleRt->SetLocalScale({1, 1, 1});
}

void CellHintIndicatorView::AnimateHintIndicatorDisappear() {
    disappearing = true;
    for (Platform::Engine::Image* image : {indicatorOuterCircleImage, indicatorInnerCircleImage}) {
        if (image == nullptr) continue;
        Platform::Engine::Color color = image->GetColor();
        // The image keeps alpha 0 until SetIndicatorSizeAndPosition writes the model's colours
        // again.
        color.a = 0;
        image->SetColor(color);
    }
}

void CellHintIndicatorView::OnDespawn() {
    _parentCell = nullptr;
    disappearing = false;
}

void CellHintIndicatorView::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(indicatorOuterCircleRt);
    map.Remap(indicatorInnerCircleRt);
    map.Remap(indicatorOuterCircleImage);
    map.Remap(indicatorInnerCircleImage);
}

}  // namespace Game
