#pragma once

#include "game/ui/buttons/BaseButtonController.h"

namespace Game {

class IconButtonView;

// The controller of a pictogram button: after the view's initialisation it colours the view with the
// model's icon colours.
class BaseIconButtonController : public BaseButtonController {
public:
    explicit BaseIconButtonController(IconButtonView* view);
    void Initialize() override {}
    // The view's initialisation, then the icon colours when the model is a BaseIconButtonModel.
    void InitializeButton(const BaseButtonModel& model) override;

protected:
    IconButtonView* const _iconButtonView;
};

}  // namespace Game
