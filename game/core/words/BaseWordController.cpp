/*
 * Holds the outcome handling that the mode controllers share, while the mode's CheckWord decides
 * which outcome applies. Hints join the same path: CheckFoundWordByHint looks for words their
 * cells complete and passes their text to CheckWord, as if it had been spelled. The level pointer
 * set by SetGame is used without a null check, so a level must be in play before a text is judged.
 */
#include "game/core/words/BaseWordController.h"

#include <algorithm>

#include "framework/injection/Injector.h"
#include "game/core/levels/Cell.h"
#include "game/core/levels/Level.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/TotalFoundWordsNumberItem.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/ExtraWordFoundAgainEvent.h"
#include "game/shell/events/ExtraWordFoundEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/SameWordFoundEvent.h"
#include "game/ui/toasts/ToastMessageController.h"
#include "framework/context/ContextExtensions.h"

namespace Game {

void BaseWordController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_soundManager);
    in(_playerInventory);
    in(_hapticProvider);
    in(toastMessageController);
    in(_monoActionService);
}

void BaseWordController::Dismiss() {
    UnfollowEvents();
    // Takes the pending pause off the service, so it does not resume on a dismissed controller.
    if (_monoActionService != nullptr) _monoActionService->RemoveCoroutine(soundPause_);
    soundPause_ = {};
}

void BaseWordController::SetGame(const NewGameEvent& event) { game = event.Game; }

void BaseWordController::BaseWordFound() {
    // Counted before the sound check: of two words found 0.1 s apart, both add to the total but
    // only the first is heard.
    _playerInventory->Add<TotalFoundWordsNumberItem>(1, "word_found");
    if (_disableSound) return;
    _soundManager->PlayWordCorrect();
    soundPause_ = _monoActionService->AddCoroutine(DisableSoundFor(SOUND_DELAY), true);
}

Platform::Engine::Routine BaseWordController::DisableSoundFor(double seconds) {
    _disableSound = true;
    co_await Platform::Engine::WaitSeconds{seconds};
    _disableSound = false;
}

void BaseWordController::BaseWordAlreadyFound() {
    _hapticProvider->PlayHaptic(VibrationType::Failure);
    _soundManager->PlayWordAlready();
}

void BaseWordController::BaseExtraWordFound() { _soundManager->PlayExtraWord(); }

void BaseWordController::BaseExtraWordFoundAgain() {
    _hapticProvider->PlayHaptic(VibrationType::Failure);
    _soundManager->PlayWordAlready();
}

void BaseWordController::BaseWrongWord() { _soundManager->PlayWrongWord(); }

void BaseWordController::SameFound(Word& word) {
    BaseWordAlreadyFound();
    SendEvent(this, SameWordFoundEvent{{}, &word});
}

void BaseWordController::ExtraFoundAgain(std::string_view text) {
    BaseExtraWordFoundAgain();
    // The event owns a copy of the text, since the view points into the caller's string; Writer
    // clears its word right after the check.
    SendEvent(this, ExtraWordFoundAgainEvent{{}, std::string(text)});
}

void BaseWordController::ExtraFound(std::string_view text) {
    BaseExtraWordFound();
    SendEvent(this, ExtraWordFoundEvent{{}, std::string(text)});
}

void BaseWordController::AcceptExtraWord(std::string_view text) {
    if (std::find(game->FoundExtras.begin(), game->FoundExtras.end(), text) != game->FoundExtras.end()) {
        ExtraFoundAgain(text);
    } else {
        // Recorded before the event goes out, so listeners already see the word in FoundExtras.
        // Spelling "tea" twice gives ExtraFound, then ExtraFoundAgain.
        game->FoundExtras.emplace_back(text);
        ExtraFound(text);
    }
}

void BaseWordController::HintUsed(Cell& cell) { CheckFoundWordByHint(cell); }

void BaseWordController::MultipleHintUsed(const std::vector<Cell*>& cells) {
    for (Cell* cell : cells) {
        if (cell != nullptr) CheckFoundWordByHint(*cell);
    }
}

void BaseWordController::CheckFoundWordByHint(Cell& cell) {
    // Iterates over a copy, so a change to the cell's list while CheckWord raises events cannot
    // invalidate the loop. Completion is tested just before each check, so a word found meanwhile
    // is skipped.
    const std::vector<Word*> words = cell.words;
    for (Word* word : words) {
        if (word == nullptr || !IsCompletedByCells(*word)) continue;
        const std::string text = HintedWordText(*word);
        CheckWord(text, false);
    }
}

std::string BaseWordController::HintedWordText(const Word& word) const { return word.GetValue(); }

bool BaseWordController::IsCompletedByCells(const Word& word) {
    // all_of is true for an empty range, so a word without cells has to be turned down here.
    if (word.Found || word.Cells.empty()) return false;
    return std::all_of(word.Cells.begin(), word.Cells.end(),
                       [](const Cell* cell) { return cell != nullptr && (cell->found || cell->hinted); });
}

}  // namespace Game
