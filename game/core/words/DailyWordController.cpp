#include "game/core/words/DailyWordController.h"

#include <algorithm>

#include "framework/context/ContextExtensions.h"
#include "game/core/levels/Cell.h"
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
    } else if (std::find(game->FoundExtras.begin(), game->FoundExtras.end(), text) != game->FoundExtras.end()) {
        ExtraFoundAgain(text);
    } else {
        game->FoundExtras.emplace_back(text);
        ExtraFound(text);
    }
}

void DailyWordController::NotFound(std::string_view text) {
    const auto length = static_cast<std::int32_t>(Platform::Utf::CodePointCount(text));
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

void DailyWordController::HintUsed(Cell& cell) { CheckFoundWordByHint(cell); }

void DailyWordController::MultipleHintUsed(const std::vector<Cell*>& cells) {
    for (Cell* cell : cells) {
        if (cell != nullptr) CheckFoundWordByHint(*cell);
    }
}

void DailyWordController::CheckFoundWordByHint(Cell& cell) {
    const std::vector<Word*> words = cell.words;
    for (Word* word : words) {
        if (word == nullptr || !IsCompletedByCells(*word)) continue;
        const std::string value = word->V;
        CheckWord(value, false);
    }
}

}  // namespace Game
