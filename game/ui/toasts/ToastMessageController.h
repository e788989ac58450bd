#pragma once

#include <string>

#include "framework/context/Hooks.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class TextToastMessageViewController;
struct TextToastMessageEvent;
struct TextToastMessageModel;

// The scene's text toasts, under a cooldown: a toast is passed on to the text toast's controller only
// when no toast was passed on in the last 5 s (whole seconds of real time since the last one, at most
// DEFAULT_COOLDOWN, count as cooling down), and every toast passed on starts the count again. A
// request during the cooldown is dropped, not queued; the first toast of a scene always passes. It
// also shows the message of each TextToastMessageEvent. The fixed toasts are localised texts; the
// word-length toast puts the letter count in place of every "@". Without a text toast controller in
// its context nothing is shown. Lives with its scene; main thread only.
class ToastMessageController : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    static constexpr int DEFAULT_COOLDOWN = 4;   // whole seconds
    static constexpr const char* NO_THREE_LETTER_TEXT_KEY = "No3LetterText";
    static constexpr const char* SWIPE_LETTERS_KEY = "SwipeTutorialText";
    static constexpr const char* OFFLINE_BACKGROUND_KEY = "OfflineBackgroundText";
    static constexpr const char* WORD_LENGTH_WRONG = "DailyWordCountMessage";

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    void Show(const std::string& message) { DisplayText(message); }
    // A toast in the model's own background and text colours.
    void Show(const TextToastMessageModel& customModel) { DisplayCustomColoredToast(customModel); }
    void DisplayNoThreeLetters();
    void DisplaySwipeMessage();
    void DisplayOfflineBackgroundMessage();
    void DisplayWordLengthWrong(int letterLength);

    bool IsInCooldown() const;
    void StartTimer();
    void StopTimer() { _timerRunning = false; }

private:
    void OnTextToastMessage(const TextToastMessageEvent& event);
    void DisplayText(const std::string& text);
    void DisplayCustomColoredToast(const TextToastMessageModel& model);

    TextToastMessageViewController* _textToastMessageViewController = nullptr;
    // The stopwatch: real time since startup when it was last started.
    bool _timerRunning = false;
    double _timerStart = 0;
};

}  // namespace Game
