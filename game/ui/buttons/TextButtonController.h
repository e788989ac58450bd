#pragma once

#include "game/ui/buttons/BaseTextButtonController.h"
#include "game/ui/buttons/BaseTextButtonModel.h"

namespace Game {

// A text button coloured from its model: after the view's initialisation it applies the model's
// colours when the model is a BaseTextButtonModel.
class TextButtonController final : public BaseTextButtonController {
public:
    using BaseTextButtonController::BaseTextButtonController;

    void InitializeButton(const BaseButtonModel& model) override {
        BaseTextButtonController::InitializeButton(model);
        const auto* typed = dynamic_cast<const BaseTextButtonModel*>(&model);
        if (typed != nullptr && _view != nullptr) _textButtonView->SetColors(typed->ColorData);
    }
};

}  // namespace Game
