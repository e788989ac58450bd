// Stand-in: plays the set-start popup when the game scene opens (comes with the UI kit)
#pragma once

#include "framework/context/Hooks.h"
#include "framework/injection/Injector.h"
#include "framework/streams/Stream.h"

namespace Game {

class IBaseStreamer;

// Stand-in of the game scene's set-start step, as far as the scene's opening needs it. When it
// initialises it raises GameSceneInitializedEvent and a FadeUIEvent that hides the game UI at once
// (fade 0, duration 0, from 0) and queues its step on the opening stream with order 0. The set-start
// popup does not exist yet, so the step always finishes at once: it raises
// SetStartAnimationFinishedEvent and ends.
class SetStartAnimationController : public Lanmere::Tandrel::IInitializable {
public:
    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;

private:
    void PlaySetStart(Lanmere::Tandrel::Stream& stream);

    IBaseStreamer* _streamer = nullptr;
};

}  // namespace Game
