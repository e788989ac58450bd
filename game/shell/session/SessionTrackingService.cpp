/*
 * Keeps a running count fed from two sources: the SDK tracker's session start sets it to zero, and
 * a completed-level event adds one. Initialize connects both handlers and Dismiss must disconnect
 * both, because the listeners are bound to this object.
 */
#include "game/shell/session/SessionTrackingService.h"

#include "framework/context/ContextExtensions.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "sdk/core/session/SessionTracker.h"

namespace Game {

void SessionTrackingService::Initialize() {
    Lanmere::Corvane::Core::SessionTracker::AddSessionStartListener(
        TANDREL_LISTENER(this, &SessionTrackingService::OnSessionStarted));
    FollowEvent<CompleteLevelEvent>(this,
                                    TANDREL_LISTENER(this, &SessionTrackingService::OnCompleteLevel));
}

// Each listener is built again here from the same object and method, so removal depends on both
// matching what Initialize passed.
void SessionTrackingService::Dismiss() {
    // The session tracker is process-wide and outlives this service.
    Lanmere::Corvane::Core::SessionTracker::RemoveSessionStartListener(
        TANDREL_LISTENER(this, &SessionTrackingService::OnSessionStarted));
    UnfollowEvent<CompleteLevelEvent>(this,
                                      TANDREL_LISTENER(this, &SessionTrackingService::OnCompleteLevel));
}

void SessionTrackingService::OnSessionStarted() { _completedLevelCount = 0; }

void SessionTrackingService::OnCompleteLevel(const CompleteLevelEvent& /*event*/) { ++_completedLevelCount; }

}  // namespace Game
