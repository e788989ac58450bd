#pragma once

#include "sdk/core/listeners/ListenerControlExtensions.h"

namespace Lanmere::Corvane::Core {

// The device's network reachability as the SDK last saw it, and the listeners of its changes
// (ordinary ones, emptied at every scene unload, and persistent ones). The polling that refreshes it
// on its interval is the connectivity service's start-up; until it runs the flag reads unreachable.
// Main thread.
class ConnectionListener {
public:
    ConnectionListener() = delete;

    // The last known reachability.
    static bool Reachable();

    static void AddListener(const Listener<void(bool)>& listener);
    static void RemoveListener(const Listener<void(bool)>& listener);
    static void AddPersistentListener(const Listener<void(bool)>& listener);
    static void RemovePersistentListener(const Listener<void(bool)>& listener);

    // The polling step: when `currentStatus` differs from the known state, it becomes the known state
    // and the ordinary listeners, then the persistent ones, are called with it.
    static void CompareStatus(bool currentStatus);

    // Test fixtures: unreachable, no listeners.
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Core
