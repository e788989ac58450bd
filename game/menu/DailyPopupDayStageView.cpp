/*
 * Stores a stage's state and six colours at Initialize, from which Select and Deselect later
 * repaint the same two images without needing the model again.
 */
#include "game/menu/DailyPopupDayStageView.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"

namespace Game {

void DailyPopupDayStageView::Initialize(const DailyPopupDayStageModel& model) {
    if (stageIcon != nullptr) stageIcon->GetGameObject().SetActive(model.IsChecked && !model.WillAnimate);
    _isChecked = model.IsChecked;
    const DailyDayStageColorData& colors = model.ColorData;
    _emptySelectedBgColor = colors.EmptySelectedBgColor;
    _completedSelectedBgColor = colors.CompletedSelectedBgColor;
    _selectedIconColor = colors.SelectedIconColor;
    _emptyDeselectedBgColor = colors.EmptyDeselectedBgColor;
    _completedDeselectedBgColor = colors.CompletedDeselectedBgColor;
    _deselectedIconColor = colors.DeselectedIconColor;
    // Deselect reads the state and colours stored above, so it has to come last. Each stage thus
    // starts deselected until Select is called on it.
    Deselect();
}

void DailyPopupDayStageView::Deselect() {
    if (stageBackground != nullptr) stageBackground->SetColor(_isChecked ? _completedDeselectedBgColor : _emptyDeselectedBgColor);
    // On an open stage the icon's colour is left alone. A check still waiting for its animation is
    // coloured too, though its object is inactive.
    if (_isChecked && stageIcon != nullptr) stageIcon->SetColor(_deselectedIconColor);
}

void DailyPopupDayStageView::Select() {
    if (stageBackground != nullptr) stageBackground->SetColor(_isChecked ? _completedSelectedBgColor : _emptySelectedBgColor);
    if (_isChecked && stageIcon != nullptr) stageIcon->SetColor(_selectedIconColor);
}

void DailyPopupDayStageView::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(stageBackground);
    map.Remap(stageIcon);
}

}  // namespace Game
