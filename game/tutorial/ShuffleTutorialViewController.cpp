/*
 * Opens the shuffle tutorial's view through the base class, then gives it the tutorial's data,
 * while OnBuild passes on the caller's canvas action.
 */
#include "game/tutorial/ShuffleTutorialViewController.h"

#include <utility>

#include "game/tutorial/PanelTutorialData.h"
#include "game/tutorial/ShuffleTutorialController.h"

namespace Game {

BaseTutorialController* ShuffleTutorialViewController::TutorialController() const { return _shuffleTutorialController.Value(); }

void ShuffleTutorialViewController::OpenView(const std::shared_ptr<PanelTutorialData>& data,
                                             std::function<void()> canvasOverrideAction) {
    // Stored before the base call, since OnBuild copies it into the view and may run as part of
    // that call.
    _canvasOverrideAction = std::move(canvasOverrideAction);
    BaseTutorialViewController<ShuffleTutorialView>::OpenView(false, 0);
    if (ShuffleTutorialView* view = TutorialView()) view->SetTutorial(*data);
}

void ShuffleTutorialViewController::OnBuild() {
    if (ShuffleTutorialView* view = TutorialView()) view->SetCanvasOverride(_canvasOverrideAction);
}

}  // namespace Game
