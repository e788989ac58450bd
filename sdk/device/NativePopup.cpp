/*
 * Keeps prompts in one process-wide state: a counter and a queue of dialogs. Prompt appends at the
 * back and PressButton takes from the front, so after prompts A and B the first press runs A's
 * action. The queue fills only while calls are recorded.
 */
#include "sdk/device/NativePopup.h"

#include <utility>

#include "platform/runtime/CallRecording.h"

namespace Lanmere::Corvane::Tools {
namespace {

struct NativePopupState {
    std::vector<NativePopup::Dialog> shown;
    std::size_t prompts = 0;
};

NativePopupState& TheNativePopupState() {
    static NativePopupState state;
    return state;
}

}  // namespace

void NativePopup::Prompt(std::string_view title, std::string_view description, NativeButton button) {
    Prompt(title, description, {}, {}, std::move(button));
}

void NativePopup::Prompt(std::string_view title, std::string_view description, std::string_view linkLabel,
                         std::string_view linkURL, NativeButton button) {
    NativePopupState& state = TheNativePopupState();
    // Counted before the recording check, so PromptCount also covers prompts that are not kept.
    ++state.prompts;
    if (!Platform::CallRecording::IsOn()) return;
    state.shown.push_back(Dialog{std::string(title), std::string(description), std::string(linkLabel),
                                 std::string(linkURL), std::move(button)});
}

const std::vector<NativePopup::Dialog>& NativePopup::Shown() { return TheNativePopupState().shown; }

std::size_t NativePopup::PromptCount() { return TheNativePopupState().prompts; }

bool NativePopup::PressButton() {
    NativePopupState& state = TheNativePopupState();
    if (state.shown.empty()) return false;
    // Copied out because the erase destroys the dialog that owns it. Erasing before the call lets
    // the action prompt again or reset the state without disturbing this press.
    const Listener<void()> action = state.shown.front().Button.Action;
    state.shown.erase(state.shown.begin());
    if (!action.IsEmpty()) Internal::SafeInvoke(action);
    return true;
}

void NativePopup::ResetForTests() { TheNativePopupState() = NativePopupState{}; }

}  // namespace Lanmere::Corvane::Tools
