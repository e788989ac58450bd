#pragma once

namespace Lanmere::Corvane::Core::Internal {

// The SDK's debug-build flag, kept on the bottom floor so that every folder can read it without
// reaching up to the start-up: false until the splash phase copies the engine's development-build
// flag into it. Initializer::IsDebug names this same variable. Process-wide, main thread.
class BuildFlags {
public:
    BuildFlags() = delete;

    static inline bool IsDebug = false;
};

}  // namespace Lanmere::Corvane::Core::Internal
