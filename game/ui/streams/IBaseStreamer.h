#pragma once

#include "framework/listeners/Listener.h"
#include "framework/streams/Stream.h"

namespace Game {

// A scene's opening stream: the steps that run one after another when the scene opens (the set-start
// step, the popups queued by its followers, the game start). Each step receives the playing stream
// and lasts until it calls End() on it.
class IBaseStreamer {
public:
    using Step = Lanmere::Tandrel::Listener<void(Lanmere::Tandrel::Stream&)>;

    virtual ~IBaseStreamer() = default;
    // Follows the scene's stream type with `step` at invocation order `order` and plays the stream:
    // steps run in ascending order, one at a time; a step added while the stream plays runs in the
    // same run when its order is still to come, one added after the run ended starts a new run.
    virtual void AddToStream(const Step& step, int order) = 0;
};

}  // namespace Game
