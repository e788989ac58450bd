#pragma once

#include "game/ui/buttons/BaseButtonController.h"
#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/buttons/RoundedButtonView.h"

namespace Game {

// The controller of a pill button: after the view's initialisation it colours the view with the
// model's text-button colours.
class BaseRoundedButtonController : public BaseButtonController {
public:
    explicit BaseRoundedButtonController(RoundedButtonView* view)
        : BaseButtonController(view), _roundedButtonView(view) {}
    void Initialize() override {}
    // The view's initialisation, then the colours when the model is a BaseTextButtonModel.
    void InitializeButton(const BaseButtonModel& model) override {
        BaseButtonController::InitializeButton(model);
        const auto* typed = dynamic_cast<const BaseTextButtonModel*>(&model);
        if (typed != nullptr && _view != nullptr) _roundedButtonView->SetColors(typed->ColorData);
    }

protected:
    RoundedButtonView* const _roundedButtonView;
};

}  // namespace Game
