/*
 * Turns touches on letters into an ordered list of picks and has the spelled text judged on
 * release. LetterTouch chooses between AddLetter and RemoveLetter; each updates the letter and
 * _letters, rebuilds word, then tells the line and the preview. UnTouch hands word to the word
 * controller before RemoveAllLetters empties the state. Inject has to run before the first touch,
 * because the collaborators are used without null checks.
 */
#include "game/core/wheel/Writer.h"

#include <algorithm>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/core/words/BaseWordController.h"
#include "game/core/wheel/Letter.h"
#include "game/core/wheel/LineController.h"
#include "game/core/wheel/PreviewController.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/events/LetterTouchEvent.h"
#include "game/shell/events/LetterUntouchEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/ui/toasts/ToastMessageController.h"
#include "platform/runtime/Utf.h"

namespace Game {

namespace {

// The third one-letter release in a row shows the swipe hint.
constexpr int SWIPE_MESSAGE_AFTER = 2;

}  // namespace

void Writer::Inject(Lanmere::Tandrel::Injector& in) {
    in(_lineController);
    in(_previewController);
    in(_wordController);
    in(_soundManager);
    in(_hapticProvider);
    in(_toastMessageController);
}

void Writer::Initialize() {
    FollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &Writer::HandleNewGame));
}

void Writer::Dismiss() {
    UnfollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &Writer::HandleNewGame));
}

void Writer::HandleNewGame(const NewGameEvent& event) {
    _game = event.Game;
    word.clear();
    _letters.clear();
}

// With A, B, C picked, touching B is a step back: narrow true drops C, narrow false changes
// nothing. The one-letter case stands apart because size() - 2 would wrap around there.
// LetterTouchEvent goes out even when the picks stay the same.
void Writer::LetterTouch(Letter* letter, bool narrow) {
    if (_letters.empty()) {
        _previewController->SetToInitialState();
        AddLetter(letter);
    } else if (_letters.size() == 1) {
        AddLetter(letter);
    } else if (letter != _letters[_letters.size() - 2]) {
        AddLetter(letter);
    } else if (narrow) {
        RemoveLetter(_letters.back());
    }
    SendEvent(this, LetterTouchEvent{});
}

void Writer::AddLetter(Letter* letter) {
    if (letter->used) return;
    letter->used = true;
    _letters.push_back(letter);
    letter->Selected(true);
    _soundManager->PlayLetterSelect();
    _hapticProvider->PlayHaptic(VibrationType::Soft);
    word = GetWord();
    _lineController->HandleAddLetter(letter);
    _previewController->AddToPreview(letter);
}

void Writer::RemoveLetter(Letter* letter) {
    letter->used = false;
    if (auto it = std::find(_letters.begin(), _letters.end(), letter); it != _letters.end()) _letters.erase(it);
    letter->Selected(false);
    _soundManager->PlayLetterDeselect();
    _hapticProvider->PlayHaptic(VibrationType::Selection);
    word = GetWord();
    // The letter is already erased here, so the line gets the new last letter, or null when none
    // remains.
    _lineController->HandleRemoveLetter(GetLastLetter());
    _previewController->HandleLetterRemove();
}

void Writer::UnTouch() {
    if (word.empty() || _game == nullptr) return;
    // Counted in code points, so one letter stored as two UTF-8 bytes is still one. An empty
    // release returned above and leaves the counter as it was.
    if (Platform::Utf::CodePointCount(word) == 1) {
        if (++_swipeMessageCounter > SWIPE_MESSAGE_AFTER) {
            _toastMessageController->DisplaySwipeMessage();
            _swipeMessageCounter = 0;
        }
    } else {
        _swipeMessageCounter = 0;
    }
    // Has to come before RemoveAllLetters, which clears the word being judged.
    CheckWord();
    RemoveAllLetters();
    SendEvent(this, LetterUntouchEvent{});
}

void Writer::RemoveAllLetters() {
    for (Letter* letter : _letters) {
        letter->used = false;
        letter->Selected(false);
    }
    _soundManager->LetterReleased();
    _letters.clear();
    word.clear();
    _lineController->HandleClear();
}

std::string Writer::GetWord() const {
    std::string text;
    for (const Letter* letter : _letters) text += letter->l;
    return text;
}

void Writer::CheckWord() { _wordController->CheckWord(word, false); }

}  // namespace Game
