/*
 * Tracks why the app is paused as a set of flags, and tells listeners when a reason comes or goes
 * and when the app as a whole stops or starts running. Init hooks the engine's pause callback,
 * which feeds in the Unknown reason; NotifyPause and NotifyResume then check the request, update
 * the flags and times, and call the listeners, in that order. All of it lives in one process-wide
 * state, which the queries and the service log read.
 */
#include "sdk/core/lifecycle/AppPauseTracker.h"

#include "platform/engine/Application.h"
#include "platform/engine/Subscription.h"
#include "platform/runtime/NumberText.h"
#include "sdk/core/engine/BaseMonoManager.h"
#include "sdk/core/listeners/ListenerPair.h"
#include "sdk/core/listeners/SceneUnload.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"
#include "sdk/core/routines/CoroutineManager.h"

namespace Lanmere::Corvane::Core {
namespace {

using Internal::Tag;

// Times are in seconds on the clock that Now reads. A reason without the Internal flag counts as a
// user pause or resume.
struct PauseState {
    ::Lanmere::Corvane::Tools::Internal::ListenerPair<void(bool)> onPauseStateChanged;
    ::Lanmere::Corvane::Tools::Internal::ListenerPair<void(PauseReason, bool)> onPauseReasonChanged;
    // The whole set of flags before the latest accepted change, not the reason passed to it.
    PauseReason previousPauseReason = PauseReason::None;
    PauseReason pauseReason = PauseReason::None;
    float lastUserPauseTime = 0;
    float lastUserResumeTime = 0;
    float lastInternalPauseTime = 0;
    float lastInternalResumeTime = 0;
    float lastPauseTime = 0;
    float lastResumeTime = 0;
    Platform::Engine::Subscription sceneUnload;
};

// Created on first use, so listeners can be added before Init, which leaves them in place.
PauseState& TheAppPauseTrackerState() {
    static PauseState state;
    return state;
}

// Real time since process start.
float Now() {
    const auto* app = Platform::Engine::Application::TryCurrent();
    // Without a current application the clock reads 0 instead of failing.
    return app != nullptr ? static_cast<float>(app->RealtimeSinceStartup()) : 0.0f;
}

}  // namespace

void AppPauseTracker::Init() {
    auto& state = TheAppPauseTrackerState();
    state.pauseReason = PauseReason::None;
    // One reading serves all four times, so until the first pause or resume of a kind, its elapsed
    // time counts from Init.
    const float now = Now();
    state.lastUserPauseTime = now;
    state.lastUserResumeTime = now;
    state.lastInternalPauseTime = now;
    state.lastInternalResumeTime = now;
    BaseMonoManager::AddPauseListener(Platform::MakeListener(&AppPauseTracker::OnApplicationPause, "OnApplicationPause"));
    // Clears just the ordinary listeners of both events at each scene unload, so those who need to
    // outlive a scene must register as persistent.
    state.sceneUnload = ::Lanmere::Corvane::Tools::Internal::OnEverySceneUnload([] {
        TheAppPauseTrackerState().onPauseStateChanged.ClearOrdinary();
        TheAppPauseTrackerState().onPauseReasonChanged.ClearOrdinary();
    });
}

void AppPauseTracker::OnApplicationPause(bool isPaused) {
    const auto& state = TheAppPauseTrackerState();
    if (isPaused) {
        // If another reason already holds the app paused, Unknown is not added, and the engine's
        // later resume then finds no Unknown flag and does nothing.
        if (state.pauseReason == PauseReason::None) NotifyPause(PauseReason::Unknown);
    } else if (SharesFlag(state.pauseReason, PauseReason::Unknown)) {
        // The flag stays set until the delayed call runs, so queries still report a pause during
        // that frame.
        Internal::CoroutineManager::InvokeAfterFrames([] { NotifyResume(PauseReason::Unknown); }, 1);
    }
}

void AppPauseTracker::NotifyPause(PauseReason reason) {
    auto& state = TheAppPauseTrackerState();
    if (reason == PauseReason::None) {
        Log::Error(Tag::LIFECYCLE, "Trying to pause with reason None");
        return;
    }
    // One flag in common is enough to reject the whole call, leaving flags and times as they were.
    // The status test at the end relies on this.
    if (SharesFlag(reason, state.pauseReason)) {
        Log::Error(Tag::LIFECYCLE,
                   [reason] { return "Trying to pause with a reason that was already paused with: " + ToString(reason); });
        return;
    }
    // Flags and times are updated before any listener runs, so a listener that queries the tracker
    // sees the new state.
    state.previousPauseReason = state.pauseReason;
    state.pauseReason = state.pauseReason | reason;
    const float now = Now();
    if (SharesFlag(reason, PauseReason::Internal)) {
        state.lastInternalPauseTime = now;
    } else {
        state.lastUserPauseTime = now;
    }
    state.lastPauseTime = now;
    // A copy, so a listener that pauses or resumes from within its callback cannot alter the test
    // below.
    const PauseReason status = state.pauseReason;
    Log::Info(Tag::LIFECYCLE, [reason, status] {
        return "Pause notified with reason: " + ToString(reason) + ", final status: " + ToString(status);
    });
    state.onPauseReasonChanged.Invoke(reason, true);
    // Equal only if no flag was set before. Unknown on a running app fires this event; Unknown on
    // top of Internal gives both flags, so only the reason event fires.
    if (status == reason) state.onPauseStateChanged.Invoke(true);
}

void AppPauseTracker::NotifyResume(PauseReason reason) {
    auto& state = TheAppPauseTrackerState();
    // Here one common flag is enough to go on; the call is refused only if none of the given flags
    // is set.
    if (!SharesFlag(reason, state.pauseReason)) {
        Log::Error(Tag::LIFECYCLE,
                   [reason] { return "Trying to resume with a reason that was not paused with: " + ToString(reason); });
        return;
    }
    state.previousPauseReason = state.pauseReason;
    // Clears the given flags and keeps the rest. With Unknown and Internal both set, resuming
    // Unknown leaves Internal, and the app counts as paused until that is resumed too.
    state.pauseReason = state.pauseReason & ~reason;
    const float now = Now();
    if (SharesFlag(reason, PauseReason::Internal)) {
        state.lastInternalResumeTime = now;
    } else {
        state.lastUserResumeTime = now;
    }
    state.lastResumeTime = now;
    const PauseReason status = state.pauseReason;
    Log::Info(Tag::LIFECYCLE, [reason, status] {
        return "Resume notified with reason: " + ToString(reason) + ", final status: " + ToString(status);
    });
    state.onPauseReasonChanged.Invoke(reason, false);
    // Fires only when the last flag goes, after the reason event for the same call.
    if (status == PauseReason::None) state.onPauseStateChanged.Invoke(false);
}

PauseReason AppPauseTracker::GetPauseReason() { return TheAppPauseTrackerState().pauseReason; }
PauseReason AppPauseTracker::PreviousPauseReason() { return TheAppPauseTrackerState().previousPauseReason; }
bool AppPauseTracker::IsPaused() { return TheAppPauseTrackerState().pauseReason != PauseReason::None; }
// Looks at the Unknown flag alone. This and IsPausedInternally can both be true, as the flags are
// independent.
bool AppPauseTracker::IsPausedByUser() { return SharesFlag(TheAppPauseTrackerState().pauseReason, PauseReason::Unknown); }
bool AppPauseTracker::IsPausedInternally() { return SharesFlag(TheAppPauseTrackerState().pauseReason, PauseReason::Internal); }

float AppPauseTracker::TimeSinceLastUserPause() { return Now() - TheAppPauseTrackerState().lastUserPauseTime; }
float AppPauseTracker::TimeSinceLastUserResume() { return Now() - TheAppPauseTrackerState().lastUserResumeTime; }
float AppPauseTracker::TimeSinceLastInternalPause() { return Now() - TheAppPauseTrackerState().lastInternalPauseTime; }
float AppPauseTracker::TimeSinceLastInternalResume() { return Now() - TheAppPauseTrackerState().lastInternalResumeTime; }
float AppPauseTracker::TimeSinceLastPause() { return Now() - TheAppPauseTrackerState().lastPauseTime; }
float AppPauseTracker::TimeSinceLastResume() { return Now() - TheAppPauseTrackerState().lastResumeTime; }

// Ordinary listeners are dropped at scene unload and must be added again afterwards.
void AppPauseTracker::AddPauseStateChangedListener(const Listener<void(bool)>& listener) {
    TheAppPauseTrackerState().onPauseStateChanged.Add(listener);
}
void AppPauseTracker::RemovePauseStateChangedListener(const Listener<void(bool)>& listener) {
    TheAppPauseTrackerState().onPauseStateChanged.Remove(listener);
}
void AppPauseTracker::AddPersistentPauseStateChangedListener(const Listener<void(bool)>& listener) {
    TheAppPauseTrackerState().onPauseStateChanged.AddPersistent(listener);
}
void AppPauseTracker::RemovePersistentPauseStateChangedListener(const Listener<void(bool)>& listener) {
    TheAppPauseTrackerState().onPauseStateChanged.RemovePersistent(listener);
}
// The listener gets the reason passed to the call, not the combined set, with true for a pause and
// false for a resume.
void AppPauseTracker::AddPauseReasonChangedListener(const Listener<void(PauseReason, bool)>& listener) {
    TheAppPauseTrackerState().onPauseReasonChanged.Add(listener);
}
void AppPauseTracker::RemovePauseReasonChangedListener(const Listener<void(PauseReason, bool)>& listener) {
    TheAppPauseTrackerState().onPauseReasonChanged.Remove(listener);
}
void AppPauseTracker::AddPersistentPauseReasonChangedListener(const Listener<void(PauseReason, bool)>& listener) {
    TheAppPauseTrackerState().onPauseReasonChanged.AddPersistent(listener);
}
void AppPauseTracker::RemovePersistentPauseReasonChangedListener(const Listener<void(PauseReason, bool)>& listener) {
    TheAppPauseTrackerState().onPauseReasonChanged.RemovePersistent(listener);
}

std::string AppPauseTracker::GetServiceLog() {
    using Platform::NumberText::ToString;
    const auto& state = TheAppPauseTrackerState();
    std::string log;
    // Each line begins with a newline, so the result can be appended directly to other text.
    log += "\npause reason: " + Core::ToString(state.pauseReason);
    log += "\nprevious pause reason: " + Core::ToString(state.previousPauseReason);
    log += "\ntime since last user pause: " + ToString(TimeSinceLastUserPause());
    log += "\ntime since last user resume: " + ToString(TimeSinceLastUserResume());
    log += "\ntime since last internal pause: " + ToString(TimeSinceLastInternalPause());
    log += "\ntime since last internal resume: " + ToString(TimeSinceLastInternalResume());
    return log;
}

// Replaces the whole state, listeners and scene subscription included. The pause listener that
// Init gave to BaseMonoManager is not removed here.
void AppPauseTracker::ResetForTests() { TheAppPauseTrackerState() = PauseState(); }

}  // namespace Lanmere::Corvane::Core
