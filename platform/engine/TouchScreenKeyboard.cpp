/*
 * Reads and writes the keyboard and clipboard fields of the running application's device state. No
 * state is kept here, so another current application brings its own values.
 */
#include "platform/engine/TouchScreenKeyboard.h"

#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/detail/DeviceState.h"

namespace Platform::Engine {
namespace {

detail::DeviceState& TheDevice() { return Application::Current().Device(); }

}  // namespace

bool TouchScreenKeyboard::Visible() { return TheDevice().keyboardVisible; }
float TouchScreenKeyboard::Height() { return TheDevice().keyboardVisible ? TheDevice().keyboardHeight : 0.0f; }
bool TouchScreenKeyboard::HideInput() { return TheDevice().keyboardHidesInput; }
void TouchScreenKeyboard::SetHideInput(bool hide) { TheDevice().keyboardHidesInput = hide; }

void TouchScreenKeyboard::SetVisible(bool visible, float height) {
    auto& device = TheDevice();
    device.keyboardVisible = visible;
    // Hiding stores 0 whatever height was passed, so no old height remains in the device state.
    device.keyboardHeight = visible ? height : 0.0f;
}

// Returns a reference into the device state: a caller that keeps it sees later SetText calls, and
// must copy the text to hold on to it.
const std::string& Clipboard::Text() { return TheDevice().clipboard; }
void Clipboard::SetText(std::string text) { TheDevice().clipboard = std::move(text); }

}  // namespace Platform::Engine
