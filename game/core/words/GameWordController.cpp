/*
 * Decides what a text entered by the player is: a board word, a board word found before, an extra
 * word or a miss. CheckWord makes the choice and passes it to one handler, which sends the events.
 * A found word is settled first and then has its crossing words checked through CheckWord again,
 * so one entry can run through a chain of words. The game taken from NewGameEvent must be set
 * before a text of three or more characters is checked.
 */
#include "game/core/words/GameWordController.h"

#include <algorithm>

#include "framework/context/ContextExtensions.h"
#include "game/core/levels/Level.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/events/FeedbackMessageEvent.h"
#include "game/shell/events/InvalidInputEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/WordFoundEvent.h"
#include "game/shell/events/WordNotFoundEvent.h"
#include "game/ui/toasts/ToastMessageController.h"
#include "platform/runtime/Utf.h"

namespace Game {

void GameWordController::FollowEvents() {
    FollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &GameWordController::OnNewGame));
}

void GameWordController::UnfollowEvents() {
    UnfollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &GameWordController::OnNewGame));
}

void GameWordController::CheckWord(std::string_view text, bool fromLinkedWord) {
    const std::size_t length = Platform::Utf::CodePointCount(text);
    if (length < 3) {
        NotFound(text, false);
        return;
    }
    bool extra = false;
    for (Word& word : game->Words) {
        // The answer is remembered but not acted on inside the loop, since a later board word may
        // still match the text and a match wins over an extra word. Once it is true, later words
        // are no longer asked.
        extra = extra || word.ShouldGoToExtra(text);
        if (word.IsSameWord(text)) {
            if (word.Found) SameFound(word);
            else WordFound(word, fromLinkedWord, text);
            return;
        }
    }
    const bool isExtra = game->IsOtherWord(text);
    // With Ctlw off, a three-letter text is refused even when the extra list holds it. A
    // four-letter text passes with either the list or a board word's ShouldGoToExtra in its
    // favour.
    if ((length == 3 && !game->Ctlw) || (!isExtra && !extra)) {
        NotFound(text, isExtra);
    } else {
        AcceptExtraWord(text);
    }
}

void GameWordController::NotFound(std::string_view text, bool isExtra) {
    const std::size_t length = Platform::Utf::CodePointCount(text);
    if (length < 3) {
        SendEvent(this, InvalidInputEvent{{}, std::string(text)});
        return;
    }
    // isExtra carries the extra list's answer alone, so a three-letter text that only
    // ShouldGoToExtra accepted is refused without the toast.
    const bool noThreeLetterExtra = length == 3 && !game->Ctlw && isExtra;
    if (noThreeLetterExtra) toastMessageController->DisplayNoThreeLetters();
    BaseWrongWord();
    SendEvent(this, WordNotFoundEvent{{}, std::string(text), noThreeLetterExtra});
}

void GameWordController::WordFound(Word& word, bool fromLinkedWord, std::string_view text) {
    BaseWordFound();
    // Read before SetFound, which receives the entered text, so the feedback below describes the
    // word as it stood before it was settled.
    const std::string value = word.GetValue();
    word.SetFound(text);
    // Counted after SetFound so that this word is included, but before the crossing words are
    // checked. If this find also completes the last open word, the flag is false here and true in
    // that word's own pass.
    const bool isLastWord =
        std::all_of(game->Words.begin(), game->Words.end(), [](const Word& w) { return w.Found; });
    // LongestWordLength is compared as a text with the word itself, not as a number.
    const bool isSeedWord = value == game->LongestWordLength;
    SendEvent(this, FeedbackMessageEvent{{}, static_cast<std::int32_t>(Platform::Utf::CodePointCount(value)),
                                         isSeedWord, isLastWord});
    CheckOtherLinkedWords(word.NeighboringWords);
    SendEvent(this, WordFoundEvent{{}, &word, fromLinkedWord});
}

void GameWordController::CheckOtherLinkedWords(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        // NeighboringWords holds main forms: a crossing word settled on its alternative form is
        // found by its V too.
        const auto linked = std::find_if(game->Words.begin(), game->Words.end(),
                                         [&text](const Word& w) { return w.V == text; });
        if (linked != game->Words.end() && IsCompletedByCells(*linked)) {
            // CheckWord takes a view and changes the word behind it, so the text is kept in a
            // string of its own during the call.
            const std::string value = linked->GetValue();
            CheckWord(value, true);
        }
    }
}

}  // namespace Game
