#pragma once

namespace Lanmere::Corvane::Core::Internal {

// The SDK's start-up: the engine's start-up hooks call its phases, which start the SDK's services
// one guarded step at a time. Process-wide state, main thread.
class Initializer {
public:
    Initializer() = delete;

    // The SDK's debug-build flag: false until the splash phase copies the engine's development-build
    // flag into it. The log level, safe invocation, the test group and admin mode read it; a failure
    // before the splash phase is therefore reported, not rethrown.
    static inline bool IsDebug = false;
};

}  // namespace Lanmere::Corvane::Core::Internal
