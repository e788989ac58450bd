/*
 * Follows a level from the finished wheel to the scene's end. Found words arrive as events that
 * animate the board's letters and lower the remaining count, the wheel's creation triggers a check
 * for words that hints have already opened, and dismissal takes this class's own event handlers
 * off before the cells go back.
 */
#include "game/core/board/BaseBoardController.h"

#include <algorithm>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/core/board/BoardAnimationController.h"
#include "game/core/board/BoardCellPool.h"
#include "game/core/board/BoardView.h"
#include "game/core/board/CellHintIndicatorPool.h"
#include "game/core/levels/Cell.h"
#include "game/core/levels/Word.h"
#include "game/core/words/BaseWordController.h"
#include "game/shell/events/WheelCreatedEvent.h"
#include "game/shell/events/WordFoundEvent.h"

namespace Game {

void BaseBoardController::Inject(Lanmere::Tandrel::Injector& in) {
    in(boardView);
    in(wordController);
    in(cellPool);
    in(cellHintIndicatorPool);
    in(animationController);
}

void BaseBoardController::Initialize() {
    FollowEvent<WordFoundEvent>(this, TANDREL_LISTENER(this, &BaseBoardController::OnWordFound));
    FollowEvent<WheelCreatedEvent>(this, TANDREL_LISTENER(this, &BaseBoardController::OnWheelCreated));
    FollowEvents();
    OnInitialize();
}

void BaseBoardController::Dismiss() {
    OnDismiss();
    UnfollowEvent<WordFoundEvent>(this, TANDREL_LISTENER(this, &BaseBoardController::OnWordFound));
    UnfollowEvent<WheelCreatedEvent>(this,
                                      TANDREL_LISTENER(this, &BaseBoardController::OnWheelCreated));
    DespawnBoard();
    UnfollowEvents();
}

void BaseBoardController::OnWheelCreated(const WheelCreatedEvent& /*event*/) { CheckLevelCompletion(); }

void BaseBoardController::CheckLevelCompletion() {
    // Collected first and checked afterwards, so CheckWord runs only once the scan of the words
    // and their cells is over.
    std::vector<Word*> revealed;
    for (Word* word : words) {
        if (word == nullptr || word->Found) continue;
        for (const Cell* cell : word->Cells) {
            if (cell == nullptr || cell->found) continue;
            // One closed letter ends the test: with two words fully hinted and a third short of
            // one cell, no word is checked.
            if (!cell->hinted) return;
            if (std::find(revealed.begin(), revealed.end(), word) == revealed.end()) revealed.push_back(word);
        }
    }
    for (Word* word : revealed) {
        const std::string value = word->GetValue();
        wordController->CheckWord(value, false);
    }
}

void BaseBoardController::OnWordFound(const WordFoundEvent& event) {
    if (event.Word != nullptr) boardView->EnableLettersAnimation(*event.Word);
    wordsLeft -= 1;
}

void BaseBoardController::DespawnBoard() {
    board.ForEach([this](Cell& cell) {
        // The indicator goes back before its cell, and the pointer is cleared so the pooled cell
        // does not keep it.
        if (cell.cellHintIndicatorView != nullptr) {
            cellHintIndicatorPool->Despawn(cell.cellHintIndicatorView);
            cell.cellHintIndicatorView = nullptr;
        }
        cellPool->Despawn(&cell);
    });
    board = BoardGrid();
}

}  // namespace Game
