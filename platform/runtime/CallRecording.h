#pragma once

namespace Platform {

// The test seam of the stand-ins that note what they are asked (the haptics library and the
// vibration plug-in their calls, the audio back end without a device its ended voices, the SDK's
// analytics and social-network placeholders their reports): while recording is on (a test's
// RecordedCalls, platform/tests/support/RecordedCalls.h, or the whole SDK and bridge test programs)
// they keep it all, in call order, for the tests to read. The game never turns it on, so that a long
// session keeps nothing of what it asked the device or the services. Begin and End nest and belong
// to the main thread; IsOn may be asked from any thread.
class CallRecording {
public:
    CallRecording() = delete;

    static bool IsOn();
    static void Begin();
    static void End();
};

}  // namespace Platform
