#pragma once

namespace Lanmere::Corvane::Admin {

// The SDK's admin mode, as far as the SDK core asks of it: whether it is active and whether its
// verbose mode is on. Until the admin panels exist this is their stand-in: admin mode is active in a
// debug build (Initializer::IsDebug) or when a test switches it on, and the verbose mode is off
// unless a test switches it on. Main thread.
class SuperUser {
public:
    SuperUser() = delete;

    static bool IsActive();
    static bool VerboseModeActive();

    // Test fixtures: what the stored admin code and verbose flag would answer; reset clears both.
    static void SetActiveForTests(bool active);
    static void SetVerboseModeForTests(bool verbose);
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Admin
