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

struct State {
    ConnectionListener::ConnectionParams params;
    Tools::Internal::ListenerPair<void(bool)> onConnectionStatusChanged;
    bool reachable = false;
    Platform::Engine::Subscription sceneUnloaded;
};

State& TheState() {
    static State state;
    return state;
}

PeriodicUpdater::Action Poll() {
    return Platform::MakeListener(&ConnectionListener::PeriodicCheck, "PeriodicCheck");
}

bool PlatformReachable() {
    return Platform::Engine::Network::InternetReachability() != Platform::Engine::NetworkReachability::NotReachable;
}

}  // namespace

void ConnectionListener::Init() {
    State& state = TheState();
    state.params = GameData::RemoteConfigManager::GetJsonClass(RemoteKey, ConnectionParams{}, 60);
    state.reachable = PlatformReachable();
    state.onConnectionStatusChanged.Invoke(state.reachable);
    state.sceneUnloaded = Tools::Internal::OnEverySceneUnload([] { TheState().onConnectionStatusChanged.ClearOrdinary(); });
    PeriodicUpdater::AddPeriodicUpdateListener(Poll(), static_cast<float>(state.params.interval), true,
                                               PauseReason::All);
}

bool ConnectionListener::Reachable() { return TheState().reachable; }

const ConnectionListener::ConnectionParams& ConnectionListener::Params() { return TheState().params; }

void ConnectionListener::AddListener(const StatusListener& listener) { TheState().onConnectionStatusChanged.Add(listener); }

void ConnectionListener::RemoveListener(const StatusListener& listener) {
    TheState().onConnectionStatusChanged.Remove(listener);
}

void ConnectionListener::AddPersistentListener(const StatusListener& listener) {
    TheState().onConnectionStatusChanged.AddPersistent(listener);
}

void ConnectionListener::RemovePersistentListener(const StatusListener& listener) {
    TheState().onConnectionStatusChanged.RemovePersistent(listener);
}

void ConnectionListener::PeriodicCheck(float) { CompareStatus(PlatformReachable()); }

void ConnectionListener::CompareStatus(bool currentStatus) {
    State& state = TheState();
    if (currentStatus == state.reachable) return;
    state.reachable = currentStatus;
    state.onConnectionStatusChanged.Invoke(currentStatus);
}

void ConnectionListener::ResetForTests() {
    PeriodicUpdater::RemovePeriodicUpdateListener(Poll());
    TheState() = State{};
}

}  // namespace Lanmere::Corvane::Core
