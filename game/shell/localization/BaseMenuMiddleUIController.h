#pragma once

#include "platform/engine/Component.h"

namespace Game {

// The base of the menu's middle-area controllers (the greeting and the logo): each supplies its
// own way in and out; SetState shows or hides the controller's object.
class BaseMenuMiddleUIController : public Platform::Engine::Component {
public:
    virtual void AnimateIn() = 0;
    virtual void AnimateOut() = 0;

    void SetState(bool active);
};

}  // namespace Game
