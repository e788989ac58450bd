/*
 * Holds the listener lists and the reference to the live hub in one shared state, so static
 * functions can add and call listeners with no hub in hand. Each add first makes sure a hub
 * exists, then appends to its list. Engine callbacks arriving at the hub component run through the
 * matching Invoke function to SafeInvoke; pause takes that route only from the placeholder's
 * override at the end.
 */
#include "sdk/core/engine/BaseMonoManager.h"

#include <memory>
#include <stdexcept>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/TypeRegistry.h"
#include "sdk/core/engine/MonoManagerPlaceholder.h"
#include "sdk/core/location/ReflectionHelper.h"

namespace Lanmere::Corvane::Core {
namespace {

using ::Lanmere::Corvane::Tools::Internal::SafeInvoke;

struct HubState {
    ListenerList<void()> onUpdate;
    ListenerList<void(bool)> onApplicationPause;
    ListenerList<void()> onApplicationQuit;
    ListenerList<void(bool)> onApplicationFocus;
    Platform::Engine::ObjectRef<BaseMonoManager> instance;
};

// Built on the first call, so the lists exist whatever order the program's static objects are
// initialized in.
HubState& TheBaseMonoManagerState() {
    static HubState state;
    return state;
}

std::unique_ptr<Platform::Engine::Component> MakeHubComponent() {
    const auto& settings = Platform::Engine::Application::Current().Settings();
    // In the editor, the product named "Corvane" gets the placeholder directly, without asking
    // ReflectionHelper for a type.
    if (settings.IsEditor && settings.ProductName == "Corvane") return std::make_unique<MonoManagerPlaceholder>();
    const Platform::TypeInfo& type = Internal::ReflectionHelper::GetServiceType(Platform::TypeOf<BaseMonoManager>());
    auto component = Platform::TypeRegistry::Global().Create<Platform::Engine::Component>(type);
    // Rejects both a failed creation and a component of an unrelated type; the static_cast in
    // CreateInstance relies on this check.
    if (!component || dynamic_cast<BaseMonoManager*>(component.get()) == nullptr) {
        throw std::runtime_error("Cannot create the engine callback hub of type " + type.FullName());
    }
    return component;
}

}  // namespace

void BaseMonoManager::CreateInstance() {
    auto& state = TheBaseMonoManagerState();
    if (state.instance) return;
    // Made before the game object, so that a throw here leaves no empty object behind and the
    // state unchanged; the next add tries again.
    auto component = MakeHubComponent();
    auto& object = Platform::Engine::GameObject::Create(Platform::TypeOf<BaseMonoManager>().FullName());
    auto& hub = static_cast<BaseMonoManager&>(object.AddComponent(std::move(component)));
    object.SurviveSceneLoads();
    state.instance = &hub;
}

BaseMonoManager* BaseMonoManager::Instance() { return TheBaseMonoManagerState().instance.Get(); }

void BaseMonoManager::AddUpdateListener(const Listener<void()>& action) {
    // Comes before the append: if the hub cannot be created, the exception leaves the list as it
    // was. The other add functions keep the same order.
    CreateInstance();
    TheBaseMonoManagerState().onUpdate += action;
}
void BaseMonoManager::RemoveUpdateListener(const Listener<void()>& action) { TheBaseMonoManagerState().onUpdate -= action; }

void BaseMonoManager::AddPauseListener(const Listener<void(bool)>& action) {
    CreateInstance();
    TheBaseMonoManagerState().onApplicationPause += action;
}
void BaseMonoManager::RemovePauseListener(const Listener<void(bool)>& action) { TheBaseMonoManagerState().onApplicationPause -= action; }

void BaseMonoManager::AddFocusListener(const Listener<void(bool)>& action) {
    CreateInstance();
    TheBaseMonoManagerState().onApplicationFocus += action;
}
void BaseMonoManager::RemoveFocusListener(const Listener<void(bool)>& action) { TheBaseMonoManagerState().onApplicationFocus -= action; }

void BaseMonoManager::AddQuitListener(const Listener<void()>& action) {
    CreateInstance();
    TheBaseMonoManagerState().onApplicationQuit += action;
}
void BaseMonoManager::RemoveQuitListener(const Listener<void()>& action) { TheBaseMonoManagerState().onApplicationQuit -= action; }

void BaseMonoManager::InvokeOnUpdate() { SafeInvoke(TheBaseMonoManagerState().onUpdate); }
void BaseMonoManager::InvokeOnApplicationPause(bool pauseStatus) { SafeInvoke(TheBaseMonoManagerState().onApplicationPause, pauseStatus); }
void BaseMonoManager::InvokeOnApplicationFocus(bool focusStatus) { SafeInvoke(TheBaseMonoManagerState().onApplicationFocus, focusStatus); }
void BaseMonoManager::InvokeOnApplicationQuit() { SafeInvoke(TheBaseMonoManagerState().onApplicationQuit); }

// Assigns over the existing state, so references to it stay valid.
void BaseMonoManager::ResetForTests() { TheBaseMonoManagerState() = HubState(); }

void BaseMonoManager::Update() { InvokeOnUpdate(); }
void BaseMonoManager::OnApplicationFocus(bool focused) { InvokeOnApplicationFocus(focused); }
void BaseMonoManager::OnApplicationQuit() { InvokeOnApplicationQuit(); }

void MonoManagerPlaceholder::OnApplicationPause(bool pauseStatus) {
    // The flag belongs to this component and is never cleared, so only the start is filtered: the
    // calls false, true, false reach the listeners as true, false. Later notices pass unchanged,
    // repeated ones included.
    if (!firstPauseCompleted_) {
        if (!pauseStatus) return;
        firstPauseCompleted_ = true;
    }
    InvokeOnApplicationPause(pauseStatus);
}

}  // namespace Lanmere::Corvane::Core
