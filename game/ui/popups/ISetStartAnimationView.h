#pragma once

#include "game/ui/popups/BasePopupView.h"

namespace Game {

struct SetStartAnimationModel;

// The set-start view as its controller sees it: filled from the model, it plays its animation when
// it opens and calls the model's OnAnimationComplete once, at the animation's end or at a tap.
class ISetStartAnimationView : public BasePopupView {
public:
    virtual void Initialize(const SetStartAnimationModel& model) = 0;

protected:
    ISetStartAnimationView() = default;
    ISetStartAnimationView(const ISetStartAnimationView& other) = default;
};

}  // namespace Game
