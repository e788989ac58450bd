#pragma once

#include <string>

#include "game/ui/buttons/ButtonVFXData.h"
#include "platform/engine/math/Color.h"
#include "platform/runtime/Listener.h"

namespace Game {

// What every button view is set up with, filled by the button's owner: the three actions (each a
// listener list, possibly empty, run through safe invocation while the button is interactable),
// the label of text buttons and how far their minimum width narrows or widens, the ripple's effect
// data and its colour. Views keep the lists they were given; a family that animates on press or
// release appends its animation to OnPress and OnRelease after the owner's listeners. The families
// with models of their own (selection rows, toggles) take them through this base.
struct BaseButtonModel {
    using Action = Platform::ListenerList<void()>;

    // Families whose model adds fields (selection rows, toggles) find them by its dynamic type.
    BaseButtonModel() = default;
    BaseButtonModel(const BaseButtonModel&) = default;
    BaseButtonModel(BaseButtonModel&&) = default;
    BaseButtonModel& operator=(const BaseButtonModel&) = default;
    BaseButtonModel& operator=(BaseButtonModel&&) = default;
    virtual ~BaseButtonModel() = default;

    Action OnClick;
    Action OnPress;
    Action OnRelease;
    std::string Text;
    float MinWidthDecreaseDifference = 0;
    float MinWidthIncreaseDifference = 0;
    ::Game::ButtonVFXData ButtonVFXData;
    // White's red, green and blue at alpha 0.1 unless the owner sets another.
    Platform::Engine::Color RippleColor{1, 1, 1, 0.1f};
};

}  // namespace Game
