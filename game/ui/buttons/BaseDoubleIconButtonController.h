#pragma once

#include "game/ui/buttons/BaseButtonController.h"

namespace Game {

class BaseDoubleIconButtonView;

// The controller of a two-icon feature button: after the view's initialisation it lets the view pick
// its English artwork and colours it, from a DoubleIconButtonViewModel.
class BaseDoubleIconButtonController : public BaseButtonController {
public:
    explicit BaseDoubleIconButtonController(BaseDoubleIconButtonView* view);
    void Initialize() override {}
    // The view's initialisation, then SetSprite(isEnglish) and the colours when the model is a
    // DoubleIconButtonViewModel.
    void InitializeButton(const BaseButtonModel& model) override;

protected:
    BaseDoubleIconButtonView* const _baseDoubleIconButtonView;
};

}  // namespace Game
