#pragma once

#include <string>

#include "sdk/core/lifecycle/PauseReason.h"
#include "sdk/core/listeners/ListenerControlExtensions.h"

namespace Lanmere::Corvane::Core {

// The game's combined pause status: the operating system's pause (the user left, Unknown) and the
// screens the SDK opens over the game (ads, purchase sheets, dialogs), each a flag reported by its
// service with NotifyPause and NotifyResume. The operating system's pause notice is ignored while
// the app is already paused for an SDK reason, and its resume reaches the status one frame later,
// so an SDK resume of that same frame is handled first. State listeners hear only the edges between
// None and paused; reason listeners hear every accepted notice. Each notification has ordinary
// listeners, emptied at every scene unload, and persistent ones; the ordinary run first, all through
// SafeInvoke. Inconsistent notices are refused with an "LCYCLE" error line and change nothing.
// Times are real time since process start, in seconds. Main thread only.
class AppPauseTracker {
public:
    AppPauseTracker() = delete;

    // Start-up step: not paused, follows the operating system's pause through the callback hub.
    static void Init();

    static void NotifyPause(PauseReason reason);
    static void NotifyResume(PauseReason reason);

    static PauseReason GetPauseReason();
    static PauseReason PreviousPauseReason();
    static bool IsPaused();
    static bool IsPausedByUser();
    static bool IsPausedInternally();

    static float TimeSinceLastUserPause();
    static float TimeSinceLastUserResume();
    static float TimeSinceLastInternalPause();
    static float TimeSinceLastInternalResume();
    static float TimeSinceLastPause();
    static float TimeSinceLastResume();

    static void AddPauseStateChangedListener(const Listener<void(bool)>& listener);
    static void RemovePauseStateChangedListener(const Listener<void(bool)>& listener);
    static void AddPersistentPauseStateChangedListener(const Listener<void(bool)>& listener);
    static void RemovePersistentPauseStateChangedListener(const Listener<void(bool)>& listener);
    static void AddPauseReasonChangedListener(const Listener<void(PauseReason, bool)>& listener);
    static void RemovePauseReasonChangedListener(const Listener<void(PauseReason, bool)>& listener);
    static void AddPersistentPauseReasonChangedListener(const Listener<void(PauseReason, bool)>& listener);
    static void RemovePersistentPauseReasonChangedListener(const Listener<void(PauseReason, bool)>& listener);

    // The status for the admin panel's service page.
    static std::string GetServiceLog();

    // Test fixtures: not paused, no listeners, no hooks, all times 0.
    static void ResetForTests();

private:
    static void OnApplicationPause(bool isPaused);
};

}  // namespace Lanmere::Corvane::Core
