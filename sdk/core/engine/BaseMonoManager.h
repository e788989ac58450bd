#pragma once

#include "platform/engine/Component.h"
#include "sdk/core/listeners/ListenerControlExtensions.h"

namespace Lanmere::Corvane::Core {

// The SDK's engine callback hub: one component, on an object that survives scene loads, that
// relays the engine's per-frame, pause, focus and quit callbacks to static listener lists, so that
// the SDK's static services need no component of their own. The first add operation creates the
// hub (the component type the service locator names, MonoManagerPlaceholder on every platform);
// removing never does. Listeners run in the order added, through SafeInvoke; the lists are never
// cleared by the hub and outlive it: if the engine destroys the hub, the next add makes a new one.
// The pause callback reaches the listeners only through the placeholder's filter. Main thread only.
class BaseMonoManager : public Platform::Engine::Component {
public:
    static void AddUpdateListener(const Listener<void()>& action);
    static void RemoveUpdateListener(const Listener<void()>& action);
    static void AddPauseListener(const Listener<void(bool)>& action);
    static void RemovePauseListener(const Listener<void(bool)>& action);
    static void AddFocusListener(const Listener<void(bool)>& action);
    static void RemoveFocusListener(const Listener<void(bool)>& action);
    static void AddQuitListener(const Listener<void()>& action);
    static void RemoveQuitListener(const Listener<void()>& action);

    // Creates the hub when there is no live one. Needs a running application.
    static void CreateInstance();
    // The live hub, or nullptr.
    static BaseMonoManager* Instance();

    // Call the matching list (nothing when it is empty).
    static void InvokeOnUpdate();
    static void InvokeOnApplicationPause(bool pauseStatus);
    static void InvokeOnApplicationFocus(bool focusStatus);
    static void InvokeOnApplicationQuit();

    // Test fixtures: empties every list and forgets the hub.
    static void ResetForTests();

protected:
    BaseMonoManager() = default;
    BaseMonoManager(const BaseMonoManager&) = default;

    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
};

}  // namespace Lanmere::Corvane::Core
