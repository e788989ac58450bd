#pragma once

#include <vector>

#include "framework/context/Hooks.h"
#include "framework/listeners/Listener.h"
#include "game/shell/scenes/AppWideListeners.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/Subscription.h"

namespace Game {

// The engine's frame loop for plain services: relays the frame, the late frame, pause and resume
// (true when the app goes to the background), quit, and the change of the active scene to listener
// lists, and runs multi-frame routines for services that are not scene objects. A scene component
// of the project context's template, registered there as an eager instance, so one exists per
// process and survives every scene change; Instance is the one the engine created last.
//
// The frame, late-frame, pause and quit lists behave like multicast callbacks: the same listener
// added twice runs twice, a removal takes out one registration, and each call runs the list as it
// stood when the call began (a listener removed during a call still runs in it). Each listener is
// called on its own; one that throws is reported as "<method> method is broken." and stays listed.
// The scene-changed list has no removal: only app-wide services may add to it (AppWideListeners),
// and it is called as one multicast call.
//
// Routines started with isLocal true are stopped, in the order started, at the next scene-load
// request (SceneController::OnSceneLoadRequest); the others run on in the next scene. Main thread
// only.
class MonoActionService final : public Platform::Engine::Cloneable<MonoActionService>,
                                public Lanmere::Tandrel::IInitializable,
                                public Lanmere::Tandrel::IDismissible {
public:
    using Action = Lanmere::Tandrel::Listener<void()>;
    using PauseAction = Lanmere::Tandrel::Listener<void(bool)>;

    MonoActionService() = default;
    // A copy (of the template) starts with empty lists and no routines.
    MonoActionService(const MonoActionService& other) : Cloneable(other) {}
    ~MonoActionService() override;

    static MonoActionService* Instance();

    void Initialize() override;
    void Dismiss() override;

    void AddUpdateListener(const Action& listener) { _onUpdate += listener; }
    void RemoveUpdateListener(const Action& listener) { _onUpdate -= listener; }
    void AddLateUpdateListener(const Action& listener) { _onLateUpdate += listener; }
    void RemoveLateUpdateListener(const Action& listener) { _onLateUpdate -= listener; }
    void AddApplicationPauseListener(const PauseAction& listener) { _onApplicationPause += listener; }
    void RemoveApplicationPauseListener(const PauseAction& listener) { _onApplicationPause -= listener; }
    void AddApplicationQuitListener(const Action& listener) { _onApplicationQuit += listener; }
    void RemoveApplicationQuitListener(const Action& listener) { _onApplicationQuit -= listener; }
    void AddSceneChangedListener(const Action& listener) { _onSceneChanged.Add(listener); }

    // Starts the routine on this component; with isLocal it stops at the next scene-load request.
    Platform::Engine::RoutineHandle AddCoroutine(Platform::Engine::Routine routine, bool isLocal);
    // Stops the routine and forgets it as scene-local; a default (null) handle does nothing.
    void RemoveCoroutine(const Platform::Engine::RoutineHandle& handle);

    // The scene-local routines still recorded, in the order started.
    const std::vector<Platform::Engine::RoutineHandle>& LocalCoroutines() const { return _localCoroutines; }

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void OnSceneLoadRequest();
    void OnSceneChanged();

    Lanmere::Tandrel::ListenerList<void()> _onUpdate;
    Lanmere::Tandrel::ListenerList<void()> _onLateUpdate;
    Lanmere::Tandrel::ListenerList<void(bool)> _onApplicationPause;
    Lanmere::Tandrel::ListenerList<void()> _onApplicationQuit;
    AppWideListeners _onSceneChanged;
    std::vector<Platform::Engine::RoutineHandle> _localCoroutines;
    Platform::Engine::Subscription sceneLoaded_;
};

}  // namespace Game
