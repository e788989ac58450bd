#pragma once

#include "game/ui/buttons/BaseTextButtonController.h"

namespace Game {

// A text button coloured from its model: after the view's initialisation it applies the model's
// colours when the model is a BaseTextButtonModel.
class TextButtonController final : public BaseTextButtonController {
public:
    using BaseTextButtonController::BaseTextButtonController;

    void InitializeButton(const BaseButtonModel& model) override;
};

}  // namespace Game
