#pragma once

#include <memory>
#include <vector>

#include "framework/context/ContextExtensions.h"
#include "framework/context/Hooks.h"
#include "game/ui/popups/IBaseStreamer.h"

namespace Game {

// The scene stream of type S on the stream bus of the streamer's context (the scene context that
// registered it, which owns it): IBaseStreamer over FollowStream, PlayStream, PauseStream and
// UnpauseStream. Playing while a run of S is under way changes nothing, so a callback added then
// joins that run in its order. The streams it played are kept as long as the streamer, so that a
// step held by a popup stays valid until the popup has closed, even after its run has finished.
template <class S>
class BaseStreamer : public IBaseStreamer,
                     public Lanmere::Tandrel::IInitializable,
                     public Lanmere::Tandrel::IDismissible {
public:
    using IBaseStreamer::AddToStream;

    void Initialize() override { OnInitialize(); }
    void Dismiss() override { OnDismiss(); }

    void AddToStream(const Callback& callback, int order) override {
        FollowStream<S>(this, Follower(callback), order);
        auto stream = std::make_shared<S>();
        played_.push_back(stream);
        PlayStream(this, std::move(stream));
    }
    void RemoveFromStream(const Callback& callback) override { UnfollowStream<S>(this, Follower(callback)); }
    void PauseStream() override { ::PauseStream<S>(this); }
    void UnpauseStream() override { ::UnpauseStream<S>(this); }

protected:
    virtual void OnInitialize() = 0;
    virtual void OnDismiss() = 0;

private:
    static Lanmere::Tandrel::Listener<void(const S&)> Follower(const Callback& callback) {
        return Lanmere::Tandrel::Listener<void(const S&)>::Adapt(
            callback, [callback](const S& stream) { callback(const_cast<S&>(stream)); });
    }

    std::vector<std::shared_ptr<S>> played_;
};

}  // namespace Game
