#include "sdk/core/connectivity/ConnectionTracker.h"

#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/Listener.h"
#include "platform/runtime/NumberText.h"
#include "sdk/core/base/Reporting.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"

namespace Lanmere::Corvane::Core {
namespace {

struct ConnectionTrackerState {
    float totalOnlineTime = 0;
    float totalOfflineTime = 0;
    float lastUpdateTime = 0;  // real time since start-up when the running segment began
    bool following = false;
};

ConnectionTrackerState& TheConnectionTrackerState() {
    static ConnectionTrackerState state;
    return state;
}

float Now() {
    const auto* app = Platform::Engine::Application::TryCurrent();
    return app != nullptr ? static_cast<float>(app->RealtimeSinceStartup()) : 0.0f;
}

using Platform::Engine::Prefs;

void OnPauseStateChanged(bool paused) {
    if (paused) {
        if (AppPauseTracker::GetPauseReason() == PauseReason::Unknown) {
            ConnectionTracker::UpdateTimes(ConnectionListener::Reachable());
        }
    } else if (AppPauseTracker::PreviousPauseReason() == PauseReason::Unknown) {
        TheConnectionTrackerState().lastUpdateTime = Now();
    }
}

void OnConnectionStatusChanged(bool reachable) {
    if (SharesFlag(AppPauseTracker::GetPauseReason(), PauseReason::Unknown)) return;
    ConnectionTracker::UpdateTimes(!reachable);
    Internal::Reporting::SetCustomKey("network_connection", reachable ? "connected" : "not connected");
    TheConnectionTrackerState().lastUpdateTime = Now();
}

Platform::Listener<void(bool)> PauseHook() {
    return Platform::MakeListener(&OnPauseStateChanged, "OnPauseStateChanged");
}

ConnectionListener::StatusListener ConnectionHook() {
    return Platform::MakeListener(&OnConnectionStatusChanged, "OnConnectionStatusChanged");
}

}  // namespace

void ConnectionTracker::Init() {
    ConnectionTrackerState& state = TheConnectionTrackerState();
    state.totalOnlineTime = Prefs().GetFloat(TOTAL_ONLINE_TIME_KEY, 0);
    state.totalOfflineTime = Prefs().GetFloat(TOTAL_OFFLINE_TIME_KEY, 0);
    state.lastUpdateTime = Now();
    if (!state.following) {
        state.following = true;
        AppPauseTracker::AddPersistentPauseStateChangedListener(PauseHook());
        ConnectionListener::AddPersistentListener(ConnectionHook());
    }
}

float ConnectionTracker::GetTotalOnlineTime() { return Prefs().GetFloat(TOTAL_ONLINE_TIME_KEY, 0); }

float ConnectionTracker::GetTotalOfflineTime() { return Prefs().GetFloat(TOTAL_OFFLINE_TIME_KEY, 0); }

void ConnectionTracker::SetTotalOnlineTime(float time) {
    TheConnectionTrackerState().totalOnlineTime = time;
    Prefs().SetFloat(TOTAL_ONLINE_TIME_KEY, time);
}

void ConnectionTracker::SetTotalOfflineTime(float time) {
    TheConnectionTrackerState().totalOfflineTime = time;
    Prefs().SetFloat(TOTAL_OFFLINE_TIME_KEY, time);
}

float ConnectionTracker::GetOnlineTime() {
    const ConnectionTrackerState& state = TheConnectionTrackerState();
    return state.totalOnlineTime + (ConnectionListener::Reachable() ? Now() - state.lastUpdateTime : 0.0f);
}

float ConnectionTracker::GetOfflineTime() {
    const ConnectionTrackerState& state = TheConnectionTrackerState();
    return state.totalOfflineTime + (ConnectionListener::Reachable() ? 0.0f : Now() - state.lastUpdateTime);
}

float ConnectionTracker::GetOfflineRatio() {
    const float offline = GetOfflineTime();
    return offline / (GetOnlineTime() + offline);
}

void ConnectionTracker::UpdateTimes(bool online) {
    const float elapsed = Now() - TheConnectionTrackerState().lastUpdateTime;
    Platform::Engine::LogConsole::Info(std::string(online ? "ConnectionTracker: Online time increased by "
                                                          : "ConnectionTracker: Offline time increased by ") +
                                       Platform::NumberText::ToString(elapsed) + " seconds.");
    if (online) {
        SetTotalOnlineTime(TheConnectionTrackerState().totalOnlineTime + elapsed);
    } else {
        SetTotalOfflineTime(TheConnectionTrackerState().totalOfflineTime + elapsed);
    }
}

void ConnectionTracker::ResetForTests() {
    ConnectionTrackerState& state = TheConnectionTrackerState();
    if (state.following) {
        AppPauseTracker::RemovePersistentPauseStateChangedListener(PauseHook());
        ConnectionListener::RemovePersistentListener(ConnectionHook());
    }
    state = ConnectionTrackerState{};
}

}  // namespace Lanmere::Corvane::Core
