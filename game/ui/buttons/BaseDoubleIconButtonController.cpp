/*
 * Sets up a two-icon button in two stages: the view is wired first, then given its artwork and
 * colours if the model carries them.
 */
#include "game/ui/buttons/BaseDoubleIconButtonController.h"

#include "game/ui/buttons/BaseDoubleIconButtonView.h"
#include "game/ui/buttons/DoubleIconButtonViewModel.h"

namespace Game {

BaseDoubleIconButtonController::BaseDoubleIconButtonController(BaseDoubleIconButtonView* view)
    : BaseButtonController(view), _baseDoubleIconButtonView(view) {}

void BaseDoubleIconButtonController::InitializeButton(const BaseButtonModel& model) {
    BaseButtonController::InitializeButton(model);
    const auto* typed = dynamic_cast<const DoubleIconButtonViewModel*>(&model);
    // Both view pointers come from the same constructor argument, so checking _view covers
    // _baseDoubleIconButtonView too.
    if (typed != nullptr && _view != nullptr) {
        _baseDoubleIconButtonView->SetSprite(typed->isEnglish);
        _baseDoubleIconButtonView->SetColors(typed->ButtonColorData);
    }
}

}  // namespace Game
