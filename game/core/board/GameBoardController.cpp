/*
 * Chooses which cells hints open and carries a hint from request to landing. A request picks a
 * cell with none of the three hint flags set, marks it pre-hinted and sends an event with a
 * completion callback; the callback sets hinted, tells the word controller and may start a further
 * free hint. OnNewGame fills words and wordsLeft, on which the word-based hint choices, the
 * last-word highlight and the level-start restore depend. Word and Cell pointers are borrowed from
 * the level and the board, so both must stay in place while callbacks are pending.
 */
#include "game/core/board/GameBoardController.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "framework/context/ContextExtensions.h"
#include "game/core/board/BoardAnimationController.h"
#include "game/core/board/BoardView.h"
#include "game/core/levels/Cell.h"
#include "game/core/levels/Level.h"
#include "game/core/save/ISaveData.h"
#include "game/core/words/BaseWordController.h"
#include "game/shell/events/BoardCreatedEvent.h"
#include "game/shell/events/HintButtonPressedEvent.h"
#include "game/shell/events/HintUsedEvent.h"
#include "game/shell/events/MultipleHintButtonPressedEvent.h"
#include "game/shell/events/MultipleHintUsedEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/TileRewardPlayAnimationEvent.h"
#include "game/shell/events/TileRewardSuccessEvent.h"
#include "game/shell/events/TileRewardedReadyToShowEvent.h"
#include "game/shell/events/TileRewardedShowOnBoardEvent.h"
#include "game/shell/events/WordFoundEvent.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/utilities/Extensions.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/Random.h"

namespace Game {

namespace {

// Null for a word without cells and also when the first slot itself is null; Hintable rejects
// both.
Cell* FirstCell(const Word& word) { return word.Cells.empty() ? nullptr : word.Cells.front(); }

bool Hintable(const Cell* cell) { return cell != nullptr && cell->IsHintable(); }

bool Contains(const std::vector<Cell*>& cells, const Cell* cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

bool RevealedByCells(const Word& word) {
    // Null slots count as revealed, and a word without cells passes too, as all_of is true on an
    // empty range.
    return std::all_of(word.Cells.begin(), word.Cells.end(),
                       [](const Cell* cell) { return cell == nullptr || cell->found || cell->hinted; });
}

// The answer of a multiple hint: cells in the order added, each once; a refused duplicate is logged
// with the step that offered it.
class HintSelection {
public:
    // A negative count becomes 0; cast directly to size_t it would turn into a huge target that
    // Short could never see reached.
    explicit HintSelection(std::int32_t count) : count_(static_cast<std::size_t>(std::max(count, 0))) {}

    void Add(Cell* cell, std::string_view step) {
        if (cell == nullptr) return;
        if (Contains(cells_, cell)) {
            Platform::Engine::LogConsole::Error("Duplicate cell detected in " + std::string(step) + ": " +
                                                std::to_string(cell->x) + ", " + std::to_string(cell->y));
            return;
        }
        cells_.push_back(cell);
    }
    bool Has(const Cell* cell) const { return Contains(cells_, cell); }
    bool Short() const { return cells_.size() < count_; }
    // Guarded by Short because the subtraction is unsigned: with 1 wanted and 2 held it would wrap
    // to a huge number.
    std::size_t Missing() const { return Short() ? count_ - cells_.size() : 0; }
    std::vector<Cell*>& Cells() { return cells_; }

private:
    std::size_t count_;
    std::vector<Cell*> cells_;
};

}  // namespace

void GameBoardController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_analyticsEventDispatcher);
    BaseBoardController::Inject(in);
}

void GameBoardController::FollowEvents() {
    FollowEvent<HintButtonPressedEvent>(this, TANDREL_LISTENER(this, &GameBoardController::OnHintButtonPressed));
    FollowEvent<MultipleHintButtonPressedEvent>(
        this, TANDREL_LISTENER(this, &GameBoardController::OnMultipleHintButtonPressed));
    FollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &GameBoardController::OnNewGame));
    FollowEvent<TileRewardedReadyToShowEvent>(this,
                                              TANDREL_LISTENER(this, &GameBoardController::OnTileRewardedReadyToShow));
    FollowEvent<TileRewardSuccessEvent>(this, TANDREL_LISTENER(this, &GameBoardController::OnTileRewardSuccess));
    FollowEvent<BoardCreatedEvent>(this, TANDREL_LISTENER(this, &GameBoardController::LogLevelStartInfoIfReady));
}

// Mirrors FollowEvents entry by entry; a listener added there needs its counterpart here, or it
// stays registered.
void GameBoardController::UnfollowEvents() {
    UnfollowEvent<HintButtonPressedEvent>(this, TANDREL_LISTENER(this, &GameBoardController::OnHintButtonPressed));
    UnfollowEvent<MultipleHintButtonPressedEvent>(
        this, TANDREL_LISTENER(this, &GameBoardController::OnMultipleHintButtonPressed));
    UnfollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &GameBoardController::OnNewGame));
    UnfollowEvent<TileRewardedReadyToShowEvent>(
        this, TANDREL_LISTENER(this, &GameBoardController::OnTileRewardedReadyToShow));
    UnfollowEvent<TileRewardSuccessEvent>(this, TANDREL_LISTENER(this, &GameBoardController::OnTileRewardSuccess));
    UnfollowEvent<BoardCreatedEvent>(this, TANDREL_LISTENER(this, &GameBoardController::LogLevelStartInfoIfReady));
}

void GameBoardController::OnInitialize() {
    _hintDifficulty = static_cast<HintDifficulty>(RemoteConfigController::GetHintDifficulty());
}

void GameBoardController::OnDismiss() {
    // Both highlights work on the board's cells, so neither may run on after the board is
    // dismissed.
    _lastWordTween.Kill();
    _lastBonusWordTween.Kill();
}

void GameBoardController::OnNewGame(const NewGameEvent& event) {
    words.clear();
    _longestWord.clear();
    wordsLeft = 0;
    if (event.Game == nullptr) return;
    // These are addresses of elements in the level's own Words, so that container must not be
    // resized while the controller is using them.
    for (Word& word : event.Game->Words) words.push_back(&word);
    _longestWord = event.Game->LongestWordLength;
    const std::int32_t found =
        event.saveData != nullptr ? event.Game->CountFoundWords(event.saveData->GetFoundWords()) : 0;
    // With 10 words and 4 of them counted as found in the save, wordsLeft starts at 6; without a
    // save it starts at 10.
    wordsLeft = static_cast<std::int32_t>(words.size()) - found;
}

void GameBoardController::OnWordFound(const WordFoundEvent& event) {
    if (event.Word != nullptr) {
        for (Cell* cell : event.Word->Cells) {
            // Runs before the base handler, so these free hints are requested while wordsLeft
            // still includes the word just found.
            if (cell != nullptr && cell->cellFoundHintHolder) ReleaseFreeHint(*cell);
        }
    }
    // An earlier highlight is brought to its end before its handle can be overwritten below.
    _lastWordTween.Complete();
    _lastBonusWordTween.Complete();
    BaseBoardController::OnWordFound(event);
    if (wordsLeft != 1) return;
    const auto last = std::find_if(words.begin(), words.end(), [](const Word* word) { return !word->Found; });
    if (last == words.end()) return;
    _lastWordTween = animationController->CellStrokeAnimation((*last)->Cells, LAST_WORD_HIGHLIGHT_DELAY);
    if ((*last)->B()) {
        // Has its own handle because the first highlight, started with a delay of 1.5, must stay
        // controllable while this one waits for 11.5.
        _lastBonusWordTween = animationController->CellStrokeAnimation((*last)->Cells, LAST_BONUS_WORD_HIGHLIGHT_DELAY);
    }
}

// Hint cell rules.

Cell* GameBoardController::GetHintCell() {
    if (board.Empty()) return nullptr;
    // The difficulty is a remote number cast without a range check, so a value such as 7 lands in
    // the default case and gets the Default order.
    switch (_hintDifficulty) {
        case HintDifficulty::Easy: return GetEasyHintCell();
        case HintDifficulty::Hard: return GetHardHintCell();
        default: return GetDefaultHintCell();
    }
}

Cell* GameBoardController::GetSeedWordFirstCell() const {
    if (words.empty() || words.front()->Found) return nullptr;
    Cell* cell = FirstCell(*words.front());
    return Hintable(cell) ? cell : nullptr;
}

Cell* GameBoardController::GetFirstCellOfWord() const {
    for (const Word* word : words) {
        // Only first cells are tried: a word whose first letter is already open is passed over
        // even if later letters are closed.
        Cell* cell = FirstCell(*word);
        if (Hintable(cell)) return cell;
    }
    return nullptr;
}

Cell* GameBoardController::GetLongestIntersectingCellOtherThanSeed() const {
    // Index 0 is the seed word, which is left out here. The first match in the order of words
    // wins, so a cell with a higher intersectionCount further on is not preferred.
    for (std::size_t i = 1; i < words.size(); ++i) {
        for (Cell* cell : words[i]->Cells) {
            if (Hintable(cell) && cell->intersectionCount >= 2) return cell;
        }
    }
    return nullptr;
}

Cell* GameBoardController::GetRandomCell() const {
    const std::int32_t columns = board.Width();
    const std::int32_t rows = board.Height();
    if (columns <= 0 || rows <= 0) return nullptr;
    const std::int32_t c0 = Platform::Engine::Random::Range(0, columns);
    const std::int32_t r0 = Platform::Engine::Random::Range(0, rows);
    for (std::int32_t i = 0; i < columns; ++i) {
        for (std::int32_t j = 0; j < rows; ++j) {
            // The modulo wraps the scan so that each grid position is visited once from a random
            // start: with 5 columns and c0 = 3 the order is 3, 4, 0, 1, 2. A null result therefore
            // means that no cell of the grid is hintable.
            Cell* cell = board.At((c0 + i) % columns, (r0 + j) % rows);
            if (Hintable(cell)) return cell;
        }
    }
    return nullptr;
}

// The order of the steps is the preference. The random scan has to stay last: it covers the whole
// grid, so a step placed after it could only run when no cell is left.
Cell* GameBoardController::GetEasyHintCell() const {
    if (Cell* cell = GetSeedWordFirstCell()) return cell;
    if (Cell* cell = GetLongestIntersectingCellOtherThanSeed()) return cell;
    if (Cell* cell = GetFirstCellOfWord()) return cell;
    return GetRandomCell();
}

Cell* GameBoardController::GetDefaultHintCell() const {
    if (Cell* cell = GetSeedWordFirstCell()) return cell;
    if (Cell* cell = GetFirstCellOfWord()) return cell;
    return GetRandomCell();
}

std::vector<Cell*> GameBoardController::GetMultipleHintCells(std::int32_t selectCount) {
    // The seed word is the one spelled like the level's longest word; without one there is no seed
    // cell, as if it were not hintable.
    Cell* seedCell = nullptr;
    const auto seedWord =
        std::find_if(words.begin(), words.end(), [this](const Word* word) { return word->V == _longestWord; });
    if (seedWord != words.end()) seedCell = FirstCell(**seedWord);

    std::vector<Word*> unfoundWords;
    std::vector<Cell*> firstCells;
    for (Word* word : words) {
        if (word->Found) continue;
        unfoundWords.push_back(word);
        Cell* first = FirstCell(*word);
        // Two words may start in the same cell, one across and one down, so repeats are filtered.
        // The seed cell is kept out because it is added on its own below.
        if (Hintable(first) && first != seedCell && !Contains(firstCells, first)) firstCells.push_back(first);
    }
    std::vector<Cell*> hintableCells;
    board.ForEach([&hintableCells](Cell& cell) {
        if (cell.IsHintable()) hintableCells.push_back(&cell);
    });
    // When no more cells are free than requested, all of them are the answer, in board order. Past
    // this point there are more free cells than requested, so the fill at the end can reach the
    // count.
    if (selectCount >= static_cast<std::int32_t>(hintableCells.size())) return hintableCells;

    HintSelection answer(selectCount);
    const auto count = static_cast<std::size_t>(selectCount);
    if (Hintable(seedCell)) {
        answer.Add(seedCell, "seedFirstCell");
        std::vector<Cell*> others;
        std::copy_if(firstCells.begin(), firstCells.end(), std::back_inserter(others),
                     [&answer](const Cell* cell) { return !answer.Has(cell); });
        Extensions::Shuffle(others);
        // Writing i + 1 < count leaves one place for the seed cell without subtracting from an
        // unsigned number: for a count of 4, at most 3 others are added.
        for (std::size_t i = 0; i + 1 < count && i < others.size(); ++i) answer.Add(others[i], "otherFirstCells");
    } else if (firstCells.size() >= count) {
        // Without a seed cell, and with enough first cells to serve the request, shuffling and
        // taking the front gives a random subset.
        Extensions::Shuffle(firstCells);
        for (std::size_t i = 0; i < count; ++i) answer.Add(firstCells[i], "unopenedFirstCells");
    } else if (!firstCells.empty()) {
        // Too few first cells: all are used and the final loop supplies the rest, for example 2
        // from here and 2 from there for a request of 4.
        for (Cell* cell : firstCells) answer.Add(cell, "unopenedFirstCells small");
    } else if (unfoundWords.size() < count) {
        // From here on no first cell is free, so inner letters are used. With fewer open words
        // than requested cells, one word may give several, in letter order.
        for (const Word* word : unfoundWords) {
            for (Cell* cell : word->Cells) {
                if (!answer.Short()) break;
                if (Hintable(cell) && !answer.Has(cell)) answer.Add(cell, "unopenedWords small");
            }
        }
    } else {
        Extensions::Shuffle(unfoundWords);
        // Up to twice the count of words is examined because some may have no free cell to give.
        // Each word gives at most one, which spreads the hints over the board.
        const std::size_t taken = std::min(unfoundWords.size(), 2 * count);
        for (std::size_t i = 0; i < taken && answer.Short(); ++i) {
            const auto& cells = unfoundWords[i]->Cells;
            const auto first = std::find_if(cells.begin(), cells.end(),
                                            [&answer](const Cell* cell) { return Hintable(cell) && !answer.Has(cell); });
            if (first != cells.end()) answer.Add(*first, "unopenedWords");
        }
    }

    // Tops up from the remaining free cells when the chosen branch gave too few: the seed cell and
    // 1 other for a request of 4 leave 2 to draw here.
    while (answer.Short()) {
        std::vector<Cell*> rest;
        std::copy_if(hintableCells.begin(), hintableCells.end(), std::back_inserter(rest),
                     [&answer](const Cell* cell) { return !answer.Has(cell); });
        if (rest.empty()) break;
        Extensions::Shuffle(rest);
        const std::size_t missing = answer.Missing();
        for (std::size_t i = 0; i < missing && i < rest.size(); ++i) answer.Add(rest[i], "FillRemainingCells");
    }
    // Cells returns an lvalue reference, so without the move the vector would be copied.
    return std::move(answer.Cells());
}

// Hints.

void GameBoardController::OnHintButtonPressed(const HintButtonPressedEvent& event) {
    UseHint(event.HintButtonRectTransform, event.Source, event.baseHintUsageConsumableData);
}

void GameBoardController::UseHint(Platform::Engine::RectTransform* origin, HintUsageSource source,
                                  const BaseHintUsageConsumableData& data) {
    Cell* cell = GetHintCell();
    if (cell == nullptr) return;
    // Reserving the cell before the event goes out keeps a second request during the flight from
    // choosing it, since IsHintable is now false.
    cell->SetPreHinted();
    auto onComplete = [this, cell] {
        cell->hinted = true;
        wordController->HintUsed(*cell);
        // Read only after the word controller has run: if a word was found in between, OnWordFound
        // may already have released this holder and cleared the flag.
        if (cell->cellFoundHintHolder) ReleaseFreeHint(*cell);
    };
    SendEvent(this, HintUsedEvent{{}, cell->x, cell->y, cell, origin, onComplete, source, data});
}

void GameBoardController::ReleaseFreeHint(Cell& holder) {
    // Cleared before UseHint so that a later check cannot give the same hint twice. If UseHint
    // finds no free cell, the free hint is spent without effect.
    holder.cellFoundHintHolder = false;
    UseHint(&holder.rect(), HintUsageSource::CellFound, BaseHintUsageConsumableData{});
}

void GameBoardController::OnMultipleHintButtonPressed(const MultipleHintButtonPressedEvent& event) {
    std::vector<Cell*> cells = GetMultipleHintCells(MULTIPLE_HINT_CELL_COUNT);
    if (cells.empty()) return;
    for (Cell* cell : cells) cell->SetPreHinted();
    auto onComplete = [this, cells] {
        // The whole group is marked before the word controller is told, so it sees all the cells
        // as hinted. Holders follow in a pass of their own, each starting a separate single hint.
        for (Cell* cell : cells) cell->hinted = true;
        wordController->MultipleHintUsed(cells);
        for (Cell* cell : cells) {
            if (cell->cellFoundHintHolder) ReleaseFreeHint(*cell);
        }
    };
    SendEvent(this, MultipleHintUsedEvent{{}, cells, event.HintButtonRectTransform, onComplete,
                                          event.Source, event.baseHintUsageConsumableData,
                                          event.IsTutorial});
}

// Rewarded tile.

void GameBoardController::OnTileRewardedReadyToShow(const TileRewardedReadyToShowEvent& /*event*/) {
    // The cell is only offered here; it is reserved in OnTileRewardSuccess. When nothing is
    // hintable the event still goes out, with a null cell.
    SendEvent(this, TileRewardedShowOnBoardEvent{{}, GetHintCell()});
}

void GameBoardController::OnTileRewardSuccess(const TileRewardSuccessEvent& event) {
    Cell* cell = event.rewardedCell;
    if (cell == nullptr) return;
    cell->SetPreHinted();
    // The outer callback is copied into the lambda because event is a reference that may be gone
    // by the time the animation ends.
    auto onComplete = [this, cell, outer = event.OnComplete] {
        if (outer) outer();
        cell->hinted = true;
        wordController->HintUsed(*cell);
    };
    SendEvent(
        this, TileRewardPlayAnimationEvent{{}, event.x, event.y, cell, event.hintButtonRectTransform, onComplete});
}

// Level start: hinted cells restored by the board creator show their letters, and words they
// complete are found.

void GameBoardController::LogLevelStartInfoIfReady(const BoardCreatedEvent& /*event*/) {
    // The board and words must both be in place when the event arrives; otherwise restored hints
    // stay hidden, as nothing here tries again.
    if (board.Empty() || words.empty()) return;
    std::unordered_set<const Cell*> seen;
    std::vector<Word*> touched;
    for (const Word* word : words) {
        for (Cell* cell : word->Cells) {
            // A crossing cell belongs to several words; the set lets it be reported and revealed
            // once.
            if (cell == nullptr || !seen.insert(cell).second) continue;
            if (cell->found || !cell->hinted) continue;
            _analyticsEventDispatcher->OnLevelStucked(cell->x, cell->y, static_cast<std::int32_t>(words.size()));
            cell->HintUsed(true);
            for (Word* through : cell->words) {
                if (through != nullptr && std::find(touched.begin(), touched.end(), through) == touched.end()) {
                    touched.push_back(through);
                }
            }
        }
    }
    // Words are checked only after the loop above has shown the restored letters, so the check
    // does not run halfway through the restore.
    for (Word* word : touched) {
        if (!RevealedByCells(*word)) continue;
        // Reset so that CheckWord meets the word as not yet found.
        word->Found = false;
        const std::string value = word->GetValue();
        wordController->CheckWord(value, false);
    }
}

}  // namespace Game
