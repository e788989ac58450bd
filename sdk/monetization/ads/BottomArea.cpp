#include "sdk/monetization/ads/BottomArea.h"

#include "platform/engine/Application.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/Subscription.h"
#include "sdk/core/listeners/ListenerPair.h"
#include "sdk/core/listeners/SceneUnload.h"

namespace Lanmere::Corvane::Tools {
namespace {

struct BottomAreaState {
    Internal::ListenerPair<void(float, float)> onVisibilityChanged;
    ListenerList<void()> onCloseButton;
    Platform::Engine::Subscription sceneUnloaded;
    const Platform::Engine::Application* subscribedApp = nullptr;
};

BottomAreaState& TheBottomAreaState() {
    static BottomAreaState state;
    return state;
}

// Empties the ordinary list at every scene unload of the running application.
void FollowSceneUnloads() {
    BottomAreaState& state = TheBottomAreaState();
    const auto* app = Platform::Engine::Application::TryCurrent();
    if (app == nullptr || app == state.subscribedApp) return;
    state.subscribedApp = app;
    state.sceneUnloaded = Internal::OnEverySceneUnload([] { TheBottomAreaState().onVisibilityChanged.ClearOrdinary(); });
}

}  // namespace

float BottomArea::RelativeSafeHeight() { return 0; }

void BottomArea::AddListener(const VisibilityListener& listener) {
    FollowSceneUnloads();
    TheBottomAreaState().onVisibilityChanged.Add(listener);
}

void BottomArea::RemoveListener(const VisibilityListener& listener) { TheBottomAreaState().onVisibilityChanged.Remove(listener); }

void BottomArea::AddPersistentListener(const VisibilityListener& listener) {
    TheBottomAreaState().onVisibilityChanged.AddPersistent(listener);
}

void BottomArea::RemovePersistentListener(const VisibilityListener& listener) {
    TheBottomAreaState().onVisibilityChanged.RemovePersistent(listener);
}

void BottomArea::AddCloseButtonListener(const Listener<void()>& listener) { TheBottomAreaState().onCloseButton += listener; }

void BottomArea::RemoveCloseButtonListener(const Listener<void()>& listener) { TheBottomAreaState().onCloseButton -= listener; }

void BottomArea::TriggerVisibilityChanged() {
    Platform::Engine::LogConsole::Info("TriggerVisibilityChanged");
    Internal::SafeInvoke(TheBottomAreaState().onVisibilityChanged.Ordinary(), 0.0f, 0.0f);
}

void BottomArea::ResetForTests() { TheBottomAreaState() = BottomAreaState{}; }

}  // namespace Lanmere::Corvane::Tools
