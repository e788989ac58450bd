#pragma once

#include "platform/engine/Routine.h"

namespace Lanmere::Corvane::Core::Internal {

// What the logger asks of the SDK's upper floors without including them: whether admin mode and its
// verbose mode are on (answered by the admin module) and where a critical error's repeating routine
// runs (the SDK's routine host). Filled in once, when the SDK's types are registered
// (Lanmere::Corvane::RegisterTypes), which also makes the logger itself known; until then admin mode
// reads as off and a critical error is not repeated. Process-wide, main thread.
class LogHooks {
public:
    LogHooks() = delete;

    static inline bool (*AdminModeActive)() = nullptr;
    static inline bool (*AdminVerboseModeActive)() = nullptr;
    static inline void (*StartRoutine)(Platform::Engine::Routine routine) = nullptr;

    static bool IsAdminModeActive() { return AdminModeActive != nullptr && AdminModeActive(); }
    static bool IsAdminVerboseModeActive() { return AdminVerboseModeActive != nullptr && AdminVerboseModeActive(); }
};

}  // namespace Lanmere::Corvane::Core::Internal
