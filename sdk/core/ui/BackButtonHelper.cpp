/*
 * Keeps one listener and a flag in a function-local static and polls the escape key from a step
 * hooked into BaseMonoManager. Setting a listener hooks the step once and clearing unhooks it. The
 * step reads the stored listener on each call, so a replacement takes effect without hooking
 * again.
 */
#include "sdk/core/ui/BackButtonHelper.h"

#include "platform/engine/Input.h"
#include "sdk/core/config/ResourceData.h"
#include "sdk/core/engine/BaseMonoManager.h"

namespace {

using Lanmere::Corvane::Listener;

struct BackButtonHelperState {
    Listener<void()> onBackButtonPressed;
    bool isListening = false;
};

BackButtonHelperState& TheBackButtonHelperState() {
    static BackButtonHelperState state;
    return state;
}

Listener<void()> Step() { return Platform::MakeListener(&BackButtonHelper::OnUpdate, "OnUpdate"); }

}  // namespace

void BackButtonHelper::SetBackButtonListener(const Listener<void()>& listener) {
    using Lanmere::Corvane::Core::ResourceData;
    using Lanmere::Corvane::Core::Store;
    if (ResourceData::CurrentStore() == Store::AppStore) return;
    BackButtonHelperState& state = TheBackButtonHelperState();
    state.onBackButtonPressed = listener;
    if (state.isListening) return;
    Lanmere::Corvane::Core::BaseMonoManager::AddUpdateListener(Step());
    // Set after the hub call, so an AddUpdateListener that throws leaves the flag false and the
    // next call tries again.
    state.isListening = true;
}

void BackButtonHelper::Clear() {
    BackButtonHelperState& state = TheBackButtonHelperState();
    state.onBackButtonPressed = {};
    if (!state.isListening) return;
    // Step() builds this listener from the same function and name as the one that was added, so
    // the hub can match the two.
    Lanmere::Corvane::Core::BaseMonoManager::RemoveUpdateListener(Step());
    state.isListening = false;
}

void BackButtonHelper::OnUpdate() {
    const BackButtonHelperState& state = TheBackButtonHelperState();
    if (!Platform::Engine::Input::GetKeyDown(Platform::Engine::KeyCode::Escape) || state.onBackButtonPressed.IsEmpty()) {
        return;
    }
    Lanmere::Corvane::Tools::Internal::SafeInvoke(state.onBackButtonPressed);
}

bool BackButtonHelper::IsListening() { return TheBackButtonHelperState().isListening; }
