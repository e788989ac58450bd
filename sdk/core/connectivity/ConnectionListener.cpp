/*
 * Keeps the last known reachability and passes changes on to listeners. Init reads the parameters,
 * announces the first answer and registers PeriodicCheck with PeriodicUpdater; each poll then goes
 * through CompareStatus, which stays silent while the answer is the same. All of it shares one
 * process-wide state object.
 */
#include "sdk/core/connectivity/ConnectionListener.h"

#include "platform/engine/Network.h"
#include "platform/engine/Subscription.h"
#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/core/connectivity/PeriodicUpdater.h"
#include "sdk/core/lifecycle/PauseReason.h"
#include "sdk/core/listeners/ListenerPair.h"
#include "sdk/core/listeners/SceneUnload.h"

namespace Lanmere::Corvane::Core {
namespace {

struct ConnectionListenerState {
    ConnectionListener::ConnectionParams params;
    Tools::Internal::ListenerPair<void(bool)> onConnectionStatusChanged;
    bool reachable = false;
    Platform::Engine::Subscription sceneUnloaded;
};

ConnectionListenerState& TheConnectionListenerState() {
    // Built at first use, so listeners can be added before Init and then hear its first
    // announcement.
    static ConnectionListenerState state;
    return state;
}

// Init and ResetForTests both get their listener here, so adding and removing name the same
// function and label.
PeriodicUpdater::Action Poll() {
    return Platform::MakeListener(&ConnectionListener::PeriodicCheck, "PeriodicCheck");
}

bool PlatformReachable() {
    return Platform::Engine::Network::InternetReachability() != Platform::Engine::NetworkReachability::NotReachable;
}

}  // namespace

void ConnectionListener::Init() {
    ConnectionListenerState& state = TheConnectionListenerState();
    // Must come before the registration below, which takes its interval from these parameters.
    state.params = GameData::RemoteConfigManager::GetJsonClass(RemoteKey, ConnectionParams{}, 60);
    state.reachable = PlatformReachable();
    // Invoked without comparing, so listeners hear the starting status even when it is false, the
    // value held before Init.
    state.onConnectionStatusChanged.Invoke(state.reachable);
    // Clears only the ordinary listeners; persistent ones stay across scenes.
    state.sceneUnloaded = Tools::Internal::OnEverySceneUnload([] { TheConnectionListenerState().onConnectionStatusChanged.ClearOrdinary(); });
    PeriodicUpdater::AddPeriodicUpdateListener(Poll(), static_cast<float>(state.params.interval), true,
                                               PauseReason::All);
}

bool ConnectionListener::Reachable() { return TheConnectionListenerState().reachable; }

const ConnectionListener::ConnectionParams& ConnectionListener::Params() { return TheConnectionListenerState().params; }

void ConnectionListener::AddListener(const StatusListener& listener) { TheConnectionListenerState().onConnectionStatusChanged.Add(listener); }

void ConnectionListener::RemoveListener(const StatusListener& listener) {
    TheConnectionListenerState().onConnectionStatusChanged.Remove(listener);
}

void ConnectionListener::AddPersistentListener(const StatusListener& listener) {
    TheConnectionListenerState().onConnectionStatusChanged.AddPersistent(listener);
}

void ConnectionListener::RemovePersistentListener(const StatusListener& listener) {
    TheConnectionListenerState().onConnectionStatusChanged.RemovePersistent(listener);
}

void ConnectionListener::PeriodicCheck(float) { CompareStatus(PlatformReachable()); }

void ConnectionListener::CompareStatus(bool currentStatus) {
    ConnectionListenerState& state = TheConnectionListenerState();
    if (currentStatus == state.reachable) return;
    // Stored before the listeners run, so one that calls Reachable gets the new answer, and a
    // nested CompareStatus with the same status returns at once.
    state.reachable = currentStatus;
    state.onConnectionStatusChanged.Invoke(currentStatus);
}

void ConnectionListener::ResetForTests() {
    PeriodicUpdater::RemovePeriodicUpdateListener(Poll());
    // A fresh state brings back the default interval of 5, a reachability of false and empty
    // listener lists.
    TheConnectionListenerState() = ConnectionListenerState{};
}

}  // namespace Lanmere::Corvane::Core
