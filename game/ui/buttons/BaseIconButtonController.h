#pragma once

#include "game/ui/buttons/BaseButtonController.h"
#include "game/ui/buttons/BaseIconButtonModel.h"
#include "game/ui/buttons/IconButtonView.h"

namespace Game {

// The controller of a pictogram button: after the view's initialisation it colours the view with the
// model's icon colours.
class BaseIconButtonController : public BaseButtonController {
public:
    explicit BaseIconButtonController(IconButtonView* view) : BaseButtonController(view), _iconButtonView(view) {}
    void Initialize() override {}
    // The view's initialisation, then the icon colours when the model is a BaseIconButtonModel.
    void InitializeButton(const BaseButtonModel& model) override {
        BaseButtonController::InitializeButton(model);
        const auto* typed = dynamic_cast<const BaseIconButtonModel*>(&model);
        if (typed != nullptr && _view != nullptr) _iconButtonView->SetColors(typed->ButtonColorData);
    }

protected:
    IconButtonView* const _iconButtonView;
};

}  // namespace Game
