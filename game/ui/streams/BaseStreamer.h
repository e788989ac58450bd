#pragma once

#include <memory>

#include "framework/context/ContextExtensions.h"
#include "framework/context/Hooks.h"
#include "game/ui/streams/IBaseStreamer.h"

namespace Game {

// The opening stream of a scene over the stream type S, which the scene's context registers. A plain
// service of that context; its own initialise and dismiss hooks do nothing unless a subclass says so.
template <class S>
class BaseStreamer : public IBaseStreamer,
                     public Lanmere::Tandrel::IInitializable,
                     public Lanmere::Tandrel::IDismissible {
public:
    void AddToStream(const Step& step, int order) override {
        const Step copy = step;
        Lanmere::Tandrel::FollowStream<S>(
            this, Lanmere::Tandrel::Listener<void(S&)>::Adapt(step, [copy](S& stream) { copy(stream); }), order);
        Lanmere::Tandrel::PlayStream<S>(this, std::make_shared<S>());
    }

    void Initialize() override {}
    void Dismiss() override {}
};

}  // namespace Game
