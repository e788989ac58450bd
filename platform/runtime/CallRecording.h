#pragma once

namespace Platform {

// The test seam of the platform's stand-ins that note what they are asked (the haptics library and
// the vibration plug-in their calls, the audio back end without a device its ended voices): while
// recording is on (a test's RecordedCalls, platform/tests/support/RecordedCalls.h) they keep it all,
// in call order, for the tests to read. The game never turns it on, so that a long session keeps
// nothing of what it asked the device. Begin and End nest. Process-wide; main thread only.
class CallRecording {
public:
    CallRecording() = delete;

    static bool IsOn();
    static void Begin();
    static void End();
};

}  // namespace Platform
