/*
 * Follows a stream with steps that each run as a routine and report their own end. Initialize
 * registers two steps and then plays the stream; each listener from StepListener calls StartStep,
 * which launches RunStep, which in turn waits and calls End. Update polls the keys, and
 * _addedCounter holds the last diff handed out, so added steps carry on the numbering.
 */
#include "framework/tests/support/examples/ExampleStreamerClass.h"

#include <memory>
#include <string>

#include "framework/context/ContextExtensions.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/LogConsole.h"

using Lanmere::Tandrel::Listener;
using Platform::Engine::LogConsole;

void ExampleStreamerClass::Initialize() {
    using namespace Lanmere::Tandrel;
    FollowStream<ExampleStream>(this, StepListener(0), 0);
    FollowStream<ExampleStream>(this, StepListener(1), 0);
    // Diffs 0 and 1 are now taken, so the counter moves to 1 and the first press of Space adds
    // step 2.
    _addedCounter += 1;
    // Played after both follows, so the two steps are in place when the stream starts.
    PlayStream(this, std::make_shared<ExampleStream>());
}

Listener<void(ExampleStream&)> ExampleStreamerClass::StepListener(int diff) {
    return Listener<void(ExampleStream&)>::FromCallable([this, diff](ExampleStream& stream) { StartStep(diff, stream); },
                                                        "StartStep");
}

void ExampleStreamerClass::StartStep(int diff, ExampleStream& stream) {
    LogConsole::Info("Stream started: " + std::to_string(diff));
    StartRoutine(RunStep(diff, &stream));
}

Platform::Engine::Routine ExampleStreamerClass::RunStep(int diff, ExampleStream* stream) {
    float sum = 0;
    for (;;) {
        // The wait comes before the sum, so a step lasts at least one frame; at 0.5 s a frame the
        // sum reaches 3 on the sixth.
        co_await Platform::Engine::NextFrame{};
        sum += static_cast<float>(Platform::Engine::Application::Current().DeltaTime());
        if (sum >= 3) break;
    }
    LogConsole::Info("Stream finished: " + std::to_string(diff));
    stream->End();
}

void ExampleStreamerClass::Update() {
    using namespace Lanmere::Tandrel;
    using Platform::Engine::Input;
    using Platform::Engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::Space)) {
        _addedCounter += 1;
        LogConsole::Info("Added stream: " + std::to_string(_addedCounter));
        FollowStream<ExampleStream>(this, StepListener(_addedCounter), 0);
    }
    if (Input::GetKeyDown(KeyCode::P)) {
        if (_paused) {
            LogConsole::Info("Unpaused stream");
            UnpauseStream<ExampleStream>(this);
            _paused = false;
        } else {
            LogConsole::Info("Paused stream");
            PauseStream<ExampleStream>(this);
            _paused = true;
        }
    }
}
