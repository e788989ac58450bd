/*
 * Answers the entitlement queries from one function-local state object; unless the test setters
 * change it, both queries answer false. Listeners are kept in that same object, so ResetForTests
 * drops them together with the flag and the request answer. Init touches none of this state.
 */
#include "sdk/device/PlayPassManager.h"

#include "sdk/core/base/EntryPoints.h"

namespace Lanmere::Corvane::Tools {
namespace {

struct PlayPassState {
    std::function<bool()> requesting;
    bool active = false;
    ListenerList<void(bool)> onStateChanged;
};

PlayPassState& ThePlayPassState() {
    static PlayPassState state;
    return state;
}

}  // namespace

bool PlayPassManager::IsRequesting() {
    const auto& answer = ThePlayPassState().requesting;
    return answer ? answer() : false;
}

bool PlayPassManager::IsActive() { return ThePlayPassState().active; }

void PlayPassManager::AddStateChangedListener(const StateListener& listener) { ThePlayPassState().onStateChanged += listener; }

void PlayPassManager::RemoveStateChangedListener(const StateListener& listener) {
    ThePlayPassState().onStateChanged -= listener;
}

void PlayPassManager::SetRequestingForTests(std::function<bool()> answer) { ThePlayPassState().requesting = std::move(answer); }

void PlayPassManager::SetActiveForTests(bool active) {
    PlayPassState& state = ThePlayPassState();
    // Setting the value already held calls no listener: false, true, true is heard once.
    if (state.active == active) return;
    // Stored before the call, so a listener that reads IsActive sees the value it was handed.
    state.active = active;
    Internal::SafeInvoke(state.onStateChanged, active);
}

void PlayPassManager::ResetForTests() { ThePlayPassState() = PlayPassState{}; }

void PlayPassManager::Init() { Core::Internal::EntryPoints::Record<PlayPassManager>("Init"); }

}  // namespace Lanmere::Corvane::Tools
