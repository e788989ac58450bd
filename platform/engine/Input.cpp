#include "platform/engine/Input.h"

#include "platform/engine/Application.h"
#include "platform/engine/detail/DeviceState.h"

namespace Platform::Engine {
namespace {

detail::DeviceState& State() { return Application::Current().Device(); }

}  // namespace

bool Input::GetKey(KeyCode key) { return State().held.contains(key); }
bool Input::GetKeyDown(KeyCode key) { return State().down.contains(key); }
bool Input::GetKeyUp(KeyCode key) { return State().up.contains(key); }

void Input::PressKey(KeyCode key) {
    auto& state = State();
    if (!state.held.insert(key).second) return;  // already held: no new press
    state.pendingDown.insert(key);
}

void Input::ReleaseKey(KeyCode key) {
    auto& state = State();
    if (state.held.erase(key) == 0) return;
    state.pendingUp.insert(key);
}

}  // namespace Platform::Engine
