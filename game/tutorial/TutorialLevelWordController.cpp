/*
 * Sorts each spelled text into one outcome: extra word, newly found board word, word found before,
 * or not found. NewGameEvent supplies the game, and until then CheckWord ignores its input. The
 * checks run in a fixed order, and the first that settles the text ends the method.
 */
#include "game/tutorial/TutorialLevelWordController.h"

#include <algorithm>
#include <string>

#include "framework/context/ContextExtensions.h"
#include "game/core/levels/Level.h"
#include "game/shell/events/InvalidInputEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/WordFoundEvent.h"
#include "game/shell/events/WordNotFoundEvent.h"
#include "platform/runtime/Utf.h"

namespace Game {

void TutorialLevelWordController::FollowEvents() {
    FollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &TutorialLevelWordController::OnNewGame));
}

void TutorialLevelWordController::UnfollowEvents() {
    UnfollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &TutorialLevelWordController::OnNewGame));
}

bool TutorialLevelWordController::IsTutorialWord(std::string_view text) const {
    const auto horizontal = std::find_if(game->Words.begin(), game->Words.end(), [](const Word& word) { return word.IsHorizontal(); });
    const auto vertical = std::find_if(game->Words.begin(), game->Words.end(), [](const Word& word) { return word.IsVertical(); });
    return (horizontal != game->Words.end() && horizontal->V == text) || (vertical != game->Words.end() && vertical->V == text);
}

void TutorialLevelWordController::CheckWord(std::string_view text, bool /*fromLinkedWord*/) {
    if (game == nullptr) return;
    // This comes before the first-word gate, so an extra word is accepted while the gate is closed
    // and does not open it.
    if (game->IsOtherWord(text)) {
        AcceptExtraWord(text);
        return;
    }
    if (!_firstWordFound) {
        if (!IsTutorialWord(text)) {
            NotFound(text);
            return;
        }
        _firstWordFound = true;
    }
    const auto word = std::find_if(game->Words.begin(), game->Words.end(), [text](const Word& each) { return each.V == text; });
    if (word == game->Words.end()) {
        NotFound(text);
        return;
    }
    if (word->Found) {
        SameFound(*word);
        return;
    }
    BaseWordFound();
    // The word is marked before the event goes out, so listeners already see it as found.
    word->SetFound(word->V);
    SendEvent(this, WordFoundEvent{{}, &*word, false});
}

void TutorialLevelWordController::NotFound(std::string_view text) {
    // Counts code points and not bytes: "éa" takes 3 bytes in UTF-8 but is 2 letters, so it is
    // invalid input.
    if (Platform::Utf::CodePointCount(text) < MIN_WORD_LENGTH) {
        SendEvent(this, InvalidInputEvent{{}, std::string(text)});
        return;
    }
    BaseWrongWord();
    SendEvent(this, WordNotFoundEvent{{}, std::string(text), false});
}

}  // namespace Game
