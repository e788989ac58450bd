#pragma once

namespace Game {

// One per button context (the menu, the level screen's two button contexts, the tutorial level): it
// resolves the context's button controllers, builds their models (actions, colours from the colour
// provider, the shared ripple effect data) and initialises each. Registered eager under this base
// only; nothing resolves it, it works from its own Initialize.
class BaseButtonConnector {
public:
    virtual ~BaseButtonConnector() = default;

    // Lets the context's buttons take taps again.
    virtual void EnableGameUI() = 0;
};

}  // namespace Game
