/*
 * Turns the engine's frame, pause, quit and scene callbacks into calls of stored listener lists,
 * and keeps the handles of routines that must end with their scene. Awake publishes the object
 * through a static slot; OnDestroy and the destructor take it back. Initialize connects two
 * sources: the scene-load request, which stops the recorded routines, and the scene-loaded signal,
 * which runs the scene-changed list.
 */
#include "game/shell/MonoActionService.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/tools/SafeListenerExtensions.h"
#include "game/shell/scenes/SceneController.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"

namespace Game {

namespace {

// Returns a reference so that Awake and both teardown paths can assign through it.
MonoActionService*& InstanceSlot() {
    static MonoActionService* instance = nullptr;
    return instance;
}

}  // namespace

MonoActionService::~MonoActionService() {
    // The comparison protects a newer instance: if A wakes, then B, destroying A leaves the slot
    // pointing at B.
    if (InstanceSlot() == this) InstanceSlot() = nullptr;
}

MonoActionService* MonoActionService::Instance() { return InstanceSlot(); }

void MonoActionService::Awake() { InstanceSlot() = this; }

void MonoActionService::OnDestroy() {
    if (InstanceSlot() == this) InstanceSlot() = nullptr;
}

void MonoActionService::Initialize() {
    // Empties the record only; routines already started are not stopped here.
    _localCoroutines.clear();
    SceneController::OnSceneLoadRequest().Add(TANDREL_LISTENER(this, &MonoActionService::OnSceneLoadRequest));
    sceneLoaded_ = Platform::Engine::Application::Current().Scenes().OnSceneLoaded(
        [this](const std::string&) { OnSceneChanged(); });
}

void MonoActionService::Dismiss() { sceneLoaded_.Cancel(); }

// Each relay calls a copy of its list, so that listeners changing the list during the call change
// the next call only.
void MonoActionService::Update() {
    if (const auto listeners = _onUpdate; !listeners.IsNull()) Lanmere::Tandrel::Tools::SafeInvoke(listeners);
}

void MonoActionService::LateUpdate() {
    if (const auto listeners = _onLateUpdate; !listeners.IsNull()) Lanmere::Tandrel::Tools::SafeInvoke(listeners);
}

void MonoActionService::OnApplicationPause(bool paused) {
    if (const auto listeners = _onApplicationPause; !listeners.IsNull()) {
        Lanmere::Tandrel::Tools::SafeInvoke(listeners, paused);
    }
}

void MonoActionService::OnApplicationQuit() {
    if (const auto listeners = _onApplicationQuit; !listeners.IsNull()) {
        Lanmere::Tandrel::Tools::SafeInvoke(listeners);
    }
}

void MonoActionService::OnSceneChanged() {
    // Called directly rather than through SafeInvoke, unlike the other relays.
    if (const auto listeners = _onSceneChanged.Live(); !listeners.IsNull()) listeners();
}

Platform::Engine::RoutineHandle MonoActionService::AddCoroutine(Platform::Engine::Routine routine, bool isLocal) {
    Platform::Engine::RoutineHandle handle = StartRoutine(std::move(routine));
    // A handle stays recorded after its routine has finished, until RemoveCoroutine, the next
    // scene-load request or Initialize takes it out.
    if (isLocal) _localCoroutines.push_back(handle);
    return handle;
}

void MonoActionService::RemoveCoroutine(const Platform::Engine::RoutineHandle& handle) {
    if (handle == Platform::Engine::RoutineHandle()) return;
    if (auto it = std::find(_localCoroutines.begin(), _localCoroutines.end(), handle); it != _localCoroutines.end()) {
        // Erased before the stop, because stopping may start and record other routines, which
        // could invalidate the iterator. A handle that was not recorded as local skips this and is
        // just stopped.
        _localCoroutines.erase(it);
    }
    StopRoutine(handle);
}

void MonoActionService::OnSceneLoadRequest() {
    // Stopping a routine may start others that are recorded anew; those wait for the next request.
    const auto local = std::exchange(_localCoroutines, {});
    for (const auto& handle : local) StopRoutine(handle);
}

}  // namespace Game
