#include "platform/engine/Input.h"

#include "platform/engine/Application.h"
#include "platform/engine/detail/DeviceState.h"

namespace Platform::Engine {
namespace {

detail::DeviceState& TheInputState() { return Application::Current().Device(); }

}  // namespace

bool Input::MultiTouchEnabled() { return TheInputState().multiTouchEnabled; }
void Input::SetMultiTouchEnabled(bool enabled) { TheInputState().multiTouchEnabled = enabled; }

bool Input::GetKey(KeyCode key) { return TheInputState().held.contains(key); }
bool Input::GetKeyDown(KeyCode key) { return TheInputState().down.contains(key); }
bool Input::GetKeyUp(KeyCode key) { return TheInputState().up.contains(key); }

void Input::PressKey(KeyCode key) {
    auto& state = TheInputState();
    if (!state.held.insert(key).second) return;  // already held: no new press
    state.pendingDown.insert(key);
}

void Input::ReleaseKey(KeyCode key) {
    auto& state = TheInputState();
    if (state.held.erase(key) == 0) return;
    state.pendingUp.insert(key);
}

int Input::TouchCount() { return TheInputState().touchActive ? 1 : 0; }

Touch Input::GetTouch(int index) {
    const auto& state = TheInputState();
    if (index != 0 || !state.touchActive) return Touch{0, {}, {}, TouchPhase::Canceled};
    return state.touch;
}

Vector2 Input::MousePosition() { return TheInputState().pointerPosition; }

bool Input::GetMouseButton(int button) { return button == 0 && TheInputState().pointerHeld; }

bool Input::GetMouseButtonDown(int button) {
    const auto& state = TheInputState();
    return button == 0 && state.touchActive && state.touch.phase == TouchPhase::Began;
}

bool Input::GetMouseButtonUp(int button) {
    const auto& state = TheInputState();
    return button == 0 && state.touchActive && state.touch.phase == TouchPhase::Ended;
}

const std::string& Input::InputString() { return TheInputState().text; }

void Input::PointerPressed(Vector2 position) {
    auto& state = TheInputState();
    state.pointerPosition = position;
    if (state.pointerHeld) return;
    state.pointerHeld = true;
    state.pointerPendingDown = true;
}

void Input::PointerMoved(Vector2 position) { TheInputState().pointerPosition = position; }

void Input::PointerReleased(Vector2 position) {
    auto& state = TheInputState();
    state.pointerPosition = position;
    if (!state.pointerHeld) return;
    state.pointerHeld = false;
    state.pointerPendingUp = true;
}

void Input::TypeText(std::string_view text) { TheInputState().pendingText += text; }

}  // namespace Platform::Engine
