#pragma once

#include <functional>

#include "framework/listeners/Listener.h"

namespace Lanmere::Tandrel { class Stream; }

namespace Game {

// A scene's popup queue (the scene stream) as its steps see it. AddToStream follows the scene's
// stream type with the callback at `order` and plays the stream; a run calls one callback at a time
// with the run's stream, lowest order first (equal orders in the order they were added), and each
// callback ends its step by calling Stream::End(). A callback added while a run plays joins that run
// when its place was not yet called; when no callback is left the run finishes and every callback
// is dropped, so the next run starts from those added afterwards. Order 0 is the usual one; a step
// that must come after everything queued uses 2147483647. RemoveFromStream unfollows a callback (by
// its identity); PauseStream holds a playing run after its current step, UnpauseStream lets a held
// run go on (a run whose step has not ended yet simply goes on playing).
class IBaseStreamer {
public:
    using Callback = Lanmere::Tandrel::Listener<void(Lanmere::Tandrel::Stream&)>;
    using Step = std::function<void(Lanmere::Tandrel::Stream&)>;

    virtual ~IBaseStreamer() = default;
    virtual void AddToStream(const Callback& callback, int order) = 0;
    virtual void RemoveFromStream(const Callback& callback) = 0;
    virtual void PauseStream() = 0;
    virtual void UnpauseStream() = 0;

    // A step without an identity of its own (it cannot be removed).
    void AddToStream(Step step, int order) { AddToStream(Callback::FromCallable(std::move(step), "AddToStream"), order); }
};

}  // namespace Game
