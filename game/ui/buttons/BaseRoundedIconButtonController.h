#pragma once

#include "game/ui/buttons/BaseButtonController.h"

namespace Game {

class RoundedIconButtonView;

// The controller of a rounded icon button: after the view's initialisation it colours the view with
// the model's colours.
class BaseRoundedIconButtonController : public BaseButtonController {
public:
    explicit BaseRoundedIconButtonController(RoundedIconButtonView* view);
    void Initialize() override {}
    // The view's initialisation, then the colours when the model is a RoundedIconButtonViewModel.
    void InitializeButton(const BaseButtonModel& model) override;

protected:
    RoundedIconButtonView* const _roundedIconButtonView;
};

}  // namespace Game
