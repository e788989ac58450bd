#pragma once

#include "game/ui/buttons/BaseButtonController.h"
#include "game/ui/buttons/RoundedIconButtonView.h"
#include "game/ui/buttons/RoundedIconButtonViewModel.h"

namespace Game {

// The controller of a rounded icon button: after the view's initialisation it colours the view with
// the model's colours.
class BaseRoundedIconButtonController : public BaseButtonController {
public:
    explicit BaseRoundedIconButtonController(RoundedIconButtonView* view)
        : BaseButtonController(view), _roundedIconButtonView(view) {}
    void Initialize() override {}
    // The view's initialisation, then the colours when the model is a RoundedIconButtonViewModel.
    void InitializeButton(const BaseButtonModel& model) override {
        BaseButtonController::InitializeButton(model);
        const auto* typed = dynamic_cast<const RoundedIconButtonViewModel*>(&model);
        if (typed != nullptr && _view != nullptr) _roundedIconButtonView->SetColors(typed->ButtonColorData);
    }

protected:
    RoundedIconButtonView* const _roundedIconButtonView;
};

}  // namespace Game
