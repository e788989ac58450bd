#pragma once

#include <functional>

#include "framework/streams/Stream.h"

namespace Game {

// A scene's opening stream as its steps see it: AddToStream follows the scene's stream type with
// the step at the given invocation order and plays the stream; steps run one at a time in
// ascending order, each until it calls Stream::End(). A step added while the stream plays runs
// later in the same run.
class IBaseStreamer {
public:
    using Step = std::function<void(Lanmere::Tandrel::Stream&)>;

    virtual ~IBaseStreamer() = default;
    virtual void AddToStream(Step step, int order) = 0;
};

}  // namespace Game
