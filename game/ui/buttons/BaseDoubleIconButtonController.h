#pragma once

#include "game/ui/buttons/BaseButtonController.h"
#include "game/ui/buttons/BaseDoubleIconButtonView.h"
#include "game/ui/buttons/DoubleIconButtonViewModel.h"

namespace Game {

// The controller of a two-icon feature button: after the view's initialisation it lets the view pick
// its English artwork and colours it, from a DoubleIconButtonViewModel.
class BaseDoubleIconButtonController : public BaseButtonController {
public:
    explicit BaseDoubleIconButtonController(BaseDoubleIconButtonView* view)
        : BaseButtonController(view), _baseDoubleIconButtonView(view) {}
    void Initialize() override {}
    // The view's initialisation, then SetSprite(isEnglish) and the colours when the model is a
    // DoubleIconButtonViewModel.
    void InitializeButton(const BaseButtonModel& model) override {
        BaseButtonController::InitializeButton(model);
        const auto* typed = dynamic_cast<const DoubleIconButtonViewModel*>(&model);
        if (typed != nullptr && _view != nullptr) {
            _baseDoubleIconButtonView->SetSprite(typed->isEnglish);
            _baseDoubleIconButtonView->SetColors(typed->ButtonColorData);
        }
    }

protected:
    BaseDoubleIconButtonView* const _baseDoubleIconButtonView;
};

}  // namespace Game
