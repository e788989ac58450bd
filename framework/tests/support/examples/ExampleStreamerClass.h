#pragma once

#include "framework/context/Hooks.h"
#include "framework/tests/support/examples/ExampleStream.h"
#include "framework/listeners/Listener.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

// The stream example: a scene component that follows ExampleStream with steps that each last three
// seconds of game time, plays it, adds a step whenever Space is pressed and pauses or unpauses the
// stream on P.
class ExampleStreamerClass final : public Platform::Engine::Cloneable<ExampleStreamerClass>,
                                   public Lanmere::Tandrel::IInitializable {
public:
    void Initialize() override;

    int AddedCounter() const { return _addedCounter; }
    bool Paused() const { return _paused; }

protected:
    void Update() override;

private:
    // A listener that starts a step with the given diff.
    Lanmere::Tandrel::Listener<void(ExampleStream&)> StepListener(int diff);
    void StartStep(int diff, ExampleStream& stream);
    Platform::Engine::Routine RunStep(int diff, ExampleStream* stream);

    int _addedCounter = 0;
    bool _paused = false;
};
