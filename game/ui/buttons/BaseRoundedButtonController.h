#pragma once

#include "game/ui/buttons/BaseButtonController.h"

namespace Game {

class RoundedButtonView;

// The controller of a pill button: after the view's initialisation it colours the view with the
// model's text-button colours.
class BaseRoundedButtonController : public BaseButtonController {
public:
    explicit BaseRoundedButtonController(RoundedButtonView* view);
    void Initialize() override {}
    // The view's initialisation, then the colours when the model is a BaseTextButtonModel.
    void InitializeButton(const BaseButtonModel& model) override;

protected:
    RoundedButtonView* const _roundedButtonView;
};

}  // namespace Game
