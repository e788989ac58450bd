#include "platform/engine/Input.h"

#include "platform/engine/Application.h"
#include "platform/engine/detail/DeviceState.h"

namespace Platform::Engine {
namespace {

detail::DeviceState& State() { return Application::Current().Device(); }

}  // namespace

bool Input::MultiTouchEnabled() { return State().multiTouchEnabled; }
void Input::SetMultiTouchEnabled(bool enabled) { State().multiTouchEnabled = enabled; }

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

int Input::TouchCount() { return State().touchActive ? 1 : 0; }

Touch Input::GetTouch(int index) {
    const auto& state = State();
    if (index != 0 || !state.touchActive) return Touch{0, {}, {}, TouchPhase::Canceled};
    return state.touch;
}

Vector2 Input::MousePosition() { return State().pointerPosition; }

bool Input::GetMouseButton(int button) { return button == 0 && State().pointerHeld; }

bool Input::GetMouseButtonDown(int button) {
    const auto& state = State();
    return button == 0 && state.touchActive && state.touch.phase == TouchPhase::Began;
}

bool Input::GetMouseButtonUp(int button) {
    const auto& state = State();
    return button == 0 && state.touchActive && state.touch.phase == TouchPhase::Ended;
}

const std::string& Input::InputString() { return State().text; }

void Input::PointerPressed(Vector2 position) {
    auto& state = State();
    state.pointerPosition = position;
    if (state.pointerHeld) return;
    state.pointerHeld = true;
    state.pointerPendingDown = true;
}

void Input::PointerMoved(Vector2 position) { State().pointerPosition = position; }

void Input::PointerReleased(Vector2 position) {
    auto& state = State();
    state.pointerPosition = position;
    if (!state.pointerHeld) return;
    state.pointerHeld = false;
    state.pointerPendingUp = true;
}

void Input::TypeText(std::string_view text) { State().pendingText += text; }

}  // namespace Platform::Engine
