#pragma once

#include <memory>
#include <utility>

#include "framework/context/ContextExtensions.h"
#include "game/ui/popups/IBaseStreamer.h"

namespace Game {

// The opening stream of type S on the stream bus of the streamer's context (the scene context that
// registered it, which owns it). Each added step follows S once; playing a stream that already
// plays changes nothing, so the new step joins the run in its order.
template <class S>
class BaseStreamer : public IBaseStreamer {
public:
    void AddToStream(Step step, int order) override {
        auto listener = Lanmere::Tandrel::Listener<void(const S&)>::FromCallable(
            [step = std::move(step)](const S& stream) { step(const_cast<S&>(stream)); }, "AddToStream");
        FollowStream<S>(this, listener, order);
        PlayStream(this, std::make_shared<S>());
    }
};

}  // namespace Game
