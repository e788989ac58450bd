#pragma once

#include "game/ui/popups/BaseView.h"

namespace Game {

// The base of the tutorial overlays' views: a BaseView whose controller plays its own opening and
// closing (AnimateOpening, AnimateClosing; nothing by default) instead of the popup animations.
class BaseTutorialView : public BaseView {
public:
    virtual void AnimateOpening() {}
    virtual void AnimateClosing() {}

protected:
    BaseTutorialView() = default;
    BaseTutorialView(const BaseTutorialView& other) = default;
};

}  // namespace Game
