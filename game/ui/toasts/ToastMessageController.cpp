/*
 * Turns toast requests and TextToastMessageEvent messages into calls on the text toast's view
 * controller, at a limited rate. Plain texts go through DisplayText and coloured models through
 * DisplayCustomColoredToast. Both use one stopwatch, so a plain toast also holds back a coloured
 * one. Initialize starts following the event and Dismiss ends it.
 */
#include "game/ui/toasts/ToastMessageController.h"

#include <cmath>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/shell/events/TextToastMessageEvent.h"
#include "game/ui/toasts/TextToastMessageModel.h"
#include "game/ui/toasts/TextToastMessageViewController.h"
#include "platform/engine/Application.h"
#include "sdk/core/localization/Localization.h"

namespace Game {
namespace {

double RealTime() { return Platform::Engine::Application::Current().RealtimeSinceStartup(); }

std::string Localized(const char* key) { return Lanmere::Corvane::Tools::Localization::GetText(key); }

}  // namespace

void ToastMessageController::Inject(Lanmere::Tandrel::Injector& in) { in(_textToastMessageViewController, false); }

void ToastMessageController::OnTextToastMessage(const TextToastMessageEvent& event) { DisplayText(event.Message); }

void ToastMessageController::Initialize() {
    FollowEvent<TextToastMessageEvent>(this, TANDREL_LISTENER(this, &ToastMessageController::OnTextToastMessage));
}

// Names the same listener method as Initialize, so that the one added there is the one removed.
// With the stopwatch stopped, IsInCooldown answers false.
void ToastMessageController::Dismiss() {
    StopTimer();
    UnfollowEvent<TextToastMessageEvent>(this, TANDREL_LISTENER(this, &ToastMessageController::OnTextToastMessage));
}

void ToastMessageController::DisplayNoThreeLetters() { DisplayText(Localized(NO_THREE_LETTER_TEXT_KEY)); }
void ToastMessageController::DisplaySwipeMessage() { DisplayText(Localized(SWIPE_LETTERS_KEY)); }
void ToastMessageController::DisplayOfflineBackgroundMessage() { DisplayText(Localized(OFFLINE_BACKGROUND_KEY)); }

void ToastMessageController::DisplayWordLengthWrong(int letterLength) {
    std::string text = Localized(WORD_LENGTH_WRONG);
    const std::string count = std::to_string(letterLength);
    // The search resumes behind the inserted digits: with 12, "@-@" becomes "12-@", the next
    // search starts at 2, finds the sign at 3 and gives "12-12".
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + count.size())) {
        text.replace(at, 1, count);
    }
    DisplayText(text);
}

bool ToastMessageController::IsInCooldown() const {
    if (!_timerRunning) return false;
    // Rounding down makes 4.9 s count as 4, still cooling, while 5.0 s counts as 5 and lets the
    // next toast pass.
    return std::floor(RealTime() - _timerStart) <= DEFAULT_COOLDOWN;
}

void ToastMessageController::StartTimer() {
    _timerRunning = true;
    _timerStart = RealTime();
}

void ToastMessageController::DisplayText(const std::string& text) {
    if (IsInCooldown()) return;
    // The count restarts before the view controller is asked, so it runs even if there is none or
    // it drops the request because a toast is open.
    StartTimer();
    if (_textToastMessageViewController != nullptr) _textToastMessageViewController->Show(text);
}

void ToastMessageController::DisplayCustomColoredToast(const TextToastMessageModel& model) {
    if (IsInCooldown()) return;
    StartTimer();
    if (_textToastMessageViewController != nullptr) _textToastMessageViewController->Show(model);
}

}  // namespace Game
