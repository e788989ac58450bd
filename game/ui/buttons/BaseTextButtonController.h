#pragma once

#include "game/ui/buttons/BaseButtonController.h"
#include "game/ui/buttons/TextButtonView.h"

namespace Game {

// The controller of a text button. It hands the model to the view and applies no colours: the
// owner's template keeps its own unless a subclass colours it.
class BaseTextButtonController : public BaseButtonController {
public:
    explicit BaseTextButtonController(TextButtonView* view) : BaseButtonController(view), _textButtonView(view) {}
    void Initialize() override {}

protected:
    TextButtonView* const _textButtonView;
};

}  // namespace Game
