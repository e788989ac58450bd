/*
 * Records key, pointer and text reports in the current application's device state and answers
 * queries from it. Reports change the held state at once but leave presses, releases and text as
 * pending marks, which the down, up, touch and text queries do not read. Two process-wide
 * callbacks can claim a new press before it is recorded as held.
 */
#include "platform/engine/Input.h"

#include "platform/engine/Application.h"
#include "platform/engine/detail/DeviceState.h"

namespace Platform::Engine {
namespace {

detail::DeviceState& TheInputState() { return Application::Current().Device(); }

struct NativeViewTakers {
    Input::KeyTaker keys = nullptr;
    Input::PointerTaker pointer = nullptr;
    bool pressTaken = false;   // the pointer is down on the native view
};

// Kept apart from the Application's device state, so the takers stay set when another Application
// becomes current.
NativeViewTakers& TheNativeViewTakers() {
    static NativeViewTakers takers;
    return takers;
}

}  // namespace

bool Input::MultiTouchEnabled() { return TheInputState().multiTouchEnabled; }
void Input::SetMultiTouchEnabled(bool enabled) { TheInputState().multiTouchEnabled = enabled; }

bool Input::GetKey(KeyCode key) { return TheInputState().held.contains(key); }
bool Input::GetKeyDown(KeyCode key) { return TheInputState().down.contains(key); }
bool Input::GetKeyUp(KeyCode key) { return TheInputState().up.contains(key); }

void Input::SetNativeViewTakers(KeyTaker keys, PointerTaker pointer) {
    TheNativeViewTakers() = {keys, pointer, false};
}

void Input::PressKey(KeyCode key) {
    auto& state = TheInputState();
    if (state.held.contains(key)) return;  // already held: no new press
    // Taken by the view on top: not held, so its release is not the app's either.
    if (const KeyTaker taker = TheNativeViewTakers().keys; taker != nullptr && taker(key)) return;
    state.held.insert(key);
    state.pendingDown.insert(key);
}

void Input::ReleaseKey(KeyCode key) {
    auto& state = TheInputState();
    // A release with no recorded press, such as one whose press the view took, gives no key-up.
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

// Reads pointerHeld, which changes as soon as a press is reported, while the down and up queries
// wait for the touch's phase.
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

bool Input::PointerPressed(Vector2 position) {
    auto& state = TheInputState();
    NativeViewTakers& takers = TheNativeViewTakers();
    if (takers.pressTaken) return false;
    state.pointerPosition = position;
    if (state.pointerHeld) return true;
    // Asked only when a press starts, so a press that began in the app stays the app's until its
    // release.
    if (takers.pointer != nullptr && takers.pointer(position)) {
        takers.pressTaken = true;
        return false;
    }
    state.pointerHeld = true;
    state.pointerPendingDown = true;
    return true;
}

void Input::PointerMoved(Vector2 position) { TheInputState().pointerPosition = position; }

bool Input::PointerReleased(Vector2 position) {
    auto& state = TheInputState();
    NativeViewTakers& takers = TheNativeViewTakers();
    if (takers.pressTaken) {
        // Ends the taken press; left set, it would make PointerPressed refuse every later press.
        takers.pressTaken = false;
        return false;
    }
    state.pointerPosition = position;
    if (!state.pointerHeld) return true;
    state.pointerHeld = false;
    // The pending down mark is left alone, so a press and release between two frames keep both
    // marks.
    state.pointerPendingUp = true;
    return true;
}

void Input::TypeText(std::string_view text) { TheInputState().pendingText += text; }

}  // namespace Platform::Engine
