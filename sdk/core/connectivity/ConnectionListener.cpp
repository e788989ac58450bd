#include "sdk/core/connectivity/ConnectionListener.h"

#include "sdk/core/listeners/ListenerPair.h"

namespace Lanmere::Corvane::Core {
namespace {

struct ConnectionState {
    bool reachable = false;
    ::Lanmere::Corvane::Tools::Internal::ListenerPair<void(bool)> onConnectionStatusChanged;
};

ConnectionState& State() {
    static ConnectionState state;
    return state;
}

}  // namespace

bool ConnectionListener::Reachable() { return State().reachable; }

void ConnectionListener::AddListener(const Listener<void(bool)>& listener) {
    State().onConnectionStatusChanged.Add(listener);
}
void ConnectionListener::RemoveListener(const Listener<void(bool)>& listener) {
    State().onConnectionStatusChanged.Remove(listener);
}
void ConnectionListener::AddPersistentListener(const Listener<void(bool)>& listener) {
    State().onConnectionStatusChanged.AddPersistent(listener);
}
void ConnectionListener::RemovePersistentListener(const Listener<void(bool)>& listener) {
    State().onConnectionStatusChanged.RemovePersistent(listener);
}

void ConnectionListener::CompareStatus(bool currentStatus) {
    auto& state = State();
    if (currentStatus == state.reachable) return;
    state.reachable = currentStatus;
    state.onConnectionStatusChanged.Invoke(currentStatus);
}

void ConnectionListener::ResetForTests() { State() = ConnectionState(); }

}  // namespace Lanmere::Corvane::Core
