// Stand-in: plays a popup's opening presets and its panel's fade (comes with the UI kit)
#pragma once

#include "platform/engine/Component.h"

namespace Game {

// Stand-in of the UI kit's popup view base, as far as the end-of-level screen uses it: the popup's
// opening animation, run when its controller opens it, given the fade-out time of the panel below
// (the base does nothing). The kit's opening presets and panel fade come with the UI kit.
class BasePopupView : public Platform::Engine::Component {
public:
    virtual void AnimatePopupOpening(float /*existingPanelFadeOutDuration*/) {}
};

}  // namespace Game
