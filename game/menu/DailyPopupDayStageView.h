#pragma once

#include "game/menu/DailyPopupDayStageModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"

namespace Platform::Engine {
class CloneMap;
class Image;
}  // namespace Platform::Engine

namespace Game {

// One stage marker of the daily popup's row of today's stages: a background and, on a completed
// stage, its check icon. Select and Deselect colour the background by the stage's state; the icon
// takes the selected or deselected colour only on a completed stage. A completed stage whose check
// will be animated in starts with its icon hidden. The parts are set by the popup's template.
class DailyPopupDayStageView final : public Platform::Engine::Cloneable<DailyPopupDayStageView> {
public:
    void Initialize(const DailyPopupDayStageModel& model);
    void Select();
    void Deselect();

    Platform::Engine::Image* StageBackground() const { return stageBackground; }
    Platform::Engine::Image* StageIcon() const { return stageIcon; }
    Platform::Engine::Color CompletedIconColor() const { return _selectedIconColor; }
    Platform::Engine::Color CompletedBgColor() const { return _completedSelectedBgColor; }
    Platform::Engine::Color IncompleteStageIconColor() const { return _deselectedIconColor; }
    Platform::Engine::Color IncompleteBgColor() const { return _emptySelectedBgColor; }
    bool IsChecked() const { return _isChecked; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Image* stageBackground = nullptr;
    Platform::Engine::Image* stageIcon = nullptr;

private:
    Platform::Engine::Color _emptySelectedBgColor;
    Platform::Engine::Color _completedSelectedBgColor;
    Platform::Engine::Color _selectedIconColor;
    Platform::Engine::Color _emptyDeselectedBgColor;
    Platform::Engine::Color _completedDeselectedBgColor;
    Platform::Engine::Color _deselectedIconColor;
    bool _isChecked = false;
};

}  // namespace Game
