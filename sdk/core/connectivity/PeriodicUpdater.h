#pragma once

#include <cstddef>

#include "platform/runtime/Listener.h"
#include "sdk/core/connectivity/UpdateData.h"
#include "sdk/core/lifecycle/PauseReason.h"

namespace Lanmere::Corvane::Core {

// Turns the engine's frame into interval callbacks. Each listener gathers the frame's unscaled time
// and is called with what it gathered once that reaches its interval (an interval of 0 or less: every
// frame). While the app is paused (AppPauseTracker) a listener runs, and gathers time, only when it
// asked to run on pause and the pause status shares a bit with its valid reasons.
//
// The table is walked in the order listeners were first added. Adding or removing a listener while a
// pass runs changes nothing in that pass: the change is kept and applied, in the order made, when
// the pass ends (a removed listener still gets its call in that pass; an added one is first
// considered in the next). The per-frame hook on the engine callback hub is attached while the table
// holds a listener. A pass allocates nothing. Process-wide, main thread only.
class PeriodicUpdater {
public:
    using Action = Platform::Listener<void(float)>;

    PeriodicUpdater() = delete;

    // Sets the listener's entry to a fresh UpdateData (DeltaTime 0); an entry of the same listener is
    // replaced in place. An empty listener is ignored.
    static void AddPeriodicUpdateListener(const Action& action, float interval, bool updateOnPause,
                                          PauseReason validPauseReason);
    // An empty listener, or one that is not in the table, changes nothing.
    static void RemovePeriodicUpdateListener(const Action& action);

    // One pass over the table; the engine callback hub calls it every frame.
    static void PeriodicUpdate();

    static std::size_t ListenerCount();
    static bool IsHookAttached();
    // The entry of a listener, or nullptr (tests and the admin panel).
    static const UpdateData* Find(const Action& action);

    // Test fixtures: empties the table and detaches the hook.
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Core
