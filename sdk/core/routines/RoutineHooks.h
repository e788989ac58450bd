#pragma once

namespace Lanmere::Corvane::Core::Internal {

// What the routine host asks of the connectivity service above it without including it: whether the
// network is reachable (ConnectionListener::Reachable, the listener's last known state), for the
// routines that wait for a connection. Filled in once, when the SDK's types are registered
// (Lanmere::Corvane::RegisterTypes); until then the network reads as unreachable. Main thread.
class RoutineHooks {
public:
    RoutineHooks() = delete;

    static inline bool (*NetworkReachable)() = nullptr;

    static bool IsNetworkReachable() { return NetworkReachable != nullptr && NetworkReachable(); }
};

}  // namespace Lanmere::Corvane::Core::Internal
