#pragma once

#include "game/ui/buttons/BaseButtonController.h"

namespace Game {

class DefaultButtonView;

// The controller base of the default text buttons; the subclass brings its own service hook.
class BaseDefaultButtonController : public BaseButtonController {
public:
    explicit BaseDefaultButtonController(DefaultButtonView* view);
    void Initialize() override = 0;

protected:
    DefaultButtonView* const _defaultButtonView;
};

}  // namespace Game
