/*
 * Judges texts for the daily mode by comparing them with each word's V, first among the board
 * words and then among the level's other words. Each new level also stores the length of its first
 * word, which NotFound uses to tell the player when a text has the wrong length.
 */
#include "game/core/words/DailyWordController.h"

#include "framework/context/ContextExtensions.h"
#include "game/core/levels/Level.h"
#include "game/shell/events/InvalidInputEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/WordFoundEvent.h"
#include "game/shell/events/WordNotFoundEvent.h"
#include "game/ui/toasts/ToastMessageController.h"
#include "platform/runtime/Utf.h"

namespace Game {

void DailyWordController::FollowEvents() {
    FollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &DailyWordController::OnNewGameEvent));
}

void DailyWordController::UnfollowEvents() {
    UnfollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &DailyWordController::OnNewGameEvent));
}

void DailyWordController::OnNewGameEvent(const NewGameEvent& event) {
    _currentLevelWordLength = 0;
    if (event.Game != nullptr && !event.Game->Words.empty()) {
        _currentLevelWordLength = static_cast<std::int32_t>(Platform::Utf::CodePointCount(event.Game->Words.front().V));
    }
    SetGame(event);
}

// Board words go first, so a text that is also an extra word counts as the board word.
// fromLinkedWord only reaches WordFoundEvent; the other outcomes ignore it.
void DailyWordController::CheckWord(std::string_view text, bool fromLinkedWord) {
    for (Word& word : game->Words) {
        if (word.V == text) {
            if (word.Found) SameFound(word);
            else WordFound(word, fromLinkedWord);
            return;
        }
    }
    if (!game->IsOtherWord(text)) {
        NotFound(text);
    } else {
        AcceptExtraWord(text);
    }
}

void DailyWordController::NotFound(std::string_view text) {
    const auto length = static_cast<std::int32_t>(Platform::Utf::CodePointCount(text));
    // Texts of one or two letters end here without sound or toast. With a stored length of 5, a
    // four-letter text gets the toast and the wrong-word sound, a five-letter one only the sound.
    if (length < 3) {
        SendEvent(this, InvalidInputEvent{{}, std::string(text)});
        return;
    }
    if (length != _currentLevelWordLength) toastMessageController->DisplayWordLengthWrong(_currentLevelWordLength);
    BaseWrongWord();
    SendEvent(this, WordNotFoundEvent{{}, std::string(text), false});
}

void DailyWordController::WordFound(Word& word, bool fromLinkedWord) {
    BaseWordFound();
    word.SetFound("");
    SendEvent(this, WordFoundEvent{{}, &word, fromLinkedWord});
}

// Has to be V, the field CheckWord compares; another form of the word might match nothing.
std::string DailyWordController::HintedWordText(const Word& word) const { return word.V; }

}  // namespace Game
