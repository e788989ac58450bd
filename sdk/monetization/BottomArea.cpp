#include "sdk/monetization/BottomArea.h"

#include "platform/engine/Application.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/Subscription.h"
#include "sdk/core/listeners/ListenerPair.h"
#include "sdk/core/listeners/SceneUnload.h"

namespace Lanmere::Corvane::Tools {
namespace {

struct State {
    Internal::ListenerPair<void(float, float)> onVisibilityChanged;
    ListenerList<void()> onCloseButton;
    Platform::Engine::Subscription sceneUnloaded;
    const Platform::Engine::Application* subscribedApp = nullptr;
};

State& TheState() {
    static State state;
    return state;
}

// Empties the ordinary list at every scene unload of the running application.
void FollowSceneUnloads() {
    State& state = TheState();
    const auto* app = Platform::Engine::Application::TryCurrent();
    if (app == nullptr || app == state.subscribedApp) return;
    state.subscribedApp = app;
    state.sceneUnloaded = Internal::OnEverySceneUnload([] { TheState().onVisibilityChanged.ClearOrdinary(); });
}

}  // namespace

float BottomArea::RelativeSafeHeight() { return 0; }

void BottomArea::AddListener(const VisibilityListener& listener) {
    FollowSceneUnloads();
    TheState().onVisibilityChanged.Add(listener);
}

void BottomArea::RemoveListener(const VisibilityListener& listener) { TheState().onVisibilityChanged.Remove(listener); }

void BottomArea::AddPersistentListener(const VisibilityListener& listener) {
    TheState().onVisibilityChanged.AddPersistent(listener);
}

void BottomArea::RemovePersistentListener(const VisibilityListener& listener) {
    TheState().onVisibilityChanged.RemovePersistent(listener);
}

void BottomArea::AddCloseButtonListener(const Listener<void()>& listener) { TheState().onCloseButton += listener; }

void BottomArea::RemoveCloseButtonListener(const Listener<void()>& listener) { TheState().onCloseButton -= listener; }

void BottomArea::TriggerVisibilityChanged() {
    Platform::Engine::LogConsole::Info("TriggerVisibilityChanged");
    Internal::SafeInvoke(TheState().onVisibilityChanged.Ordinary(), 0.0f, 0.0f);
}

void BottomArea::ResetForTests() { TheState() = State{}; }

}  // namespace Lanmere::Corvane::Tools
