#pragma once

#include "game/ui/buttons/BaseButtonController.h"

namespace Game {

class CircleButtonView;

// The controller base of the round buttons that follow their size type (the hint buttons); the
// view sizes itself as it initialises, the subclass brings its own service hook.
class BaseCircleButtonController : public BaseButtonController {
public:
    explicit BaseCircleButtonController(CircleButtonView* view);
    void Initialize() override = 0;

protected:
    CircleButtonView* const _circleButtonView;
};

}  // namespace Game
