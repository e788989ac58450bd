#pragma once

#include "platform/runtime/CallRecording.h"

namespace Platform::Tests {

// Turns the platform stand-ins' recording on while it lives, so that their lists
// (HapticsLibrary::Calls(), VibrationPlugin::Calls(), RecordingAudioBackend::Voices() …) hold
// every call and every voice, in call order. Make it before what it should see (a fixture member
// sees the whole test). Recorders nest.
class RecordedCalls final {
public:
    RecordedCalls() { CallRecording::Begin(); }
    ~RecordedCalls() { CallRecording::End(); }
    RecordedCalls(const RecordedCalls&) = delete;
    RecordedCalls& operator=(const RecordedCalls&) = delete;
};

}  // namespace Platform::Tests
