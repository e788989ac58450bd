#pragma once

#include <functional>

#include "sdk/core/listeners/ListenerControlExtensions.h"

namespace Lanmere::Corvane::Tools {

// The store subscription-service entitlement (ads off while it is active). This build has no
// subscription service: Init (the start-up step that would start the entitlement check) only notes
// its call, no request ever runs and the entitlement stays inactive unless a test sets it; the
// state-change listeners are called through SafeInvoke with the new state whenever it changes.
// Main thread.
class PlayPassManager {
public:
    using StateListener = Listener<void(bool)>;

    PlayPassManager() = delete;

    static void Init();
    // Whether an entitlement request is running: never.
    static bool IsRequesting();
    // Whether the entitlement is active.
    static bool IsActive();
    static void AddStateChangedListener(const StateListener& listener);
    static void RemoveStateChangedListener(const StateListener& listener);

    // Test fixtures: the answer of IsRequesting (none: the neutral answer).
    static void SetRequestingForTests(std::function<bool()> answer);
    // Test fixtures: the entitlement's state; a change calls the state-change listeners.
    static void SetActiveForTests(bool active);
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Tools
