#pragma once

#include "game/ui/buttons/BaseButtonController.h"

namespace Game {

class TextButtonView;

// The controller of a text button. It hands the model to the view and applies no colours: the
// owner's template keeps its own unless a subclass colours it.
class BaseTextButtonController : public BaseButtonController {
public:
    explicit BaseTextButtonController(TextButtonView* view);
    void Initialize() override {}

protected:
    TextButtonView* const _textButtonView;
};

}  // namespace Game
