#pragma once

#include "framework/listeners/Listener.h"

namespace Game {

class PointerEnterTrigger;

// What a star controller needs of the rate-us popup's star view (the view itself belongs to the
// profile screens): its pointer trigger and the selection it shows or hides.
class IRateUsStarView {
public:
    using Action = Lanmere::Tandrel::ListenerList<void()>;

    virtual ~IRateUsStarView() = default;
    virtual PointerEnterTrigger* EventTrigger() const = 0;
    // Shows or hides the star's selection; `selectionOrder` staggers the stars, `onAnimation` runs
    // when the star's animation has played.
    virtual void SetSelected(bool state, int selectionOrder, const Action& onAnimation) = 0;
};

}  // namespace Game
