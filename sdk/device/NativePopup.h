#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/listeners/ListenerControlExtensions.h"

namespace Lanmere::Corvane::Tools {

// One button of a native dialog: its label and what pressing it does (may be empty).
struct NativeButton {
    std::string Label;
    Listener<void()> Action;
};

// The platform's native dialogs with one button. This build has no native dialog of its own, and
// nothing in the game presses one: while a test records (Platform::CallRecording) a prompt is kept
// as shown until its button is pressed (PressButton), which runs the button's action through
// SafeInvoke, and the test reads what is shown; else only the count of prompts is kept, so that a
// long session keeps no dialog nobody will press. Main thread.
class NativePopup {
public:
    // A dialog as it was asked for.
    struct Dialog {
        std::string Title;
        std::string Description;
        std::string LinkLabel;  // empty without a link
        std::string LinkURL;
        NativeButton Button;
    };

    NativePopup() = delete;

    static void Prompt(std::string_view title, std::string_view description, NativeButton button);
    static void Prompt(std::string_view title, std::string_view description, std::string_view linkLabel,
                       std::string_view linkURL, NativeButton button);

    // The dialogs shown while recording and not yet dismissed, oldest first.
    static const std::vector<Dialog>& Shown();
    // Every dialog asked for since the last reset, dismissed or not.
    static std::size_t PromptCount();
    // Presses the button of the oldest dialog shown: the dialog goes, then its action runs. False
    // when none is shown.
    static bool PressButton();

    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Tools
