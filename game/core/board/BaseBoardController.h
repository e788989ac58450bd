#pragma once

#include <cstdint>
#include <vector>

#include "framework/context/Hooks.h"
#include "game/core/board/BoardGrid.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class BaseWordController;
class BoardAnimationController;
class BoardCellPool;
class BoardView;
class CellHintIndicatorPool;
struct WheelCreatedEvent;
struct Word;
struct WordFoundEvent;

// The board's rules while a level is played, the part every mode shares: each found word is
// revealed on the board and counted off, and once the wheel is built a level whose unfound words
// are all revealed by hints is completed through the word controller. At the scene's end the cells
// and their hint indicators go back to their pools. One per board scene, registered as this base by
// the mode's class; the board creator hands it the grid and the cell size when it builds the board.
//
// `words` points into the level in play (owned by the level logic, alive while the board is); the
// grid's cells belong to the pools and are the board's until DespawnBoard. Main thread only.
class BaseBoardController : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    ~BaseBoardController() override = default;

    void Inject(Lanmere::Tandrel::Injector& in);

    // Follows WordFoundEvent and WheelCreatedEvent, then FollowEvents(), then OnInitialize().
    void Initialize() override;
    // OnDismiss(), unfollows, returns the board to the pools, then UnfollowEvents().
    void Dismiss() override;
    virtual void FollowEvents() {}
    virtual void UnfollowEvents() {}
    virtual void OnInitialize() {}
    virtual void OnDismiss() {}
    // When every cell of every unfound word not found yet is hinted, those words are checked (found)
    // in the order first met; otherwise nothing.
    virtual void CheckLevelCompletion();
    // Reveals the word's letters and counts it off.
    virtual void OnWordFound(const WordFoundEvent& event);

    void OnBoardCreated(const BoardGrid& grid) { board = grid; }
    // Every cell, column by column: its hint indicator back to its pool, then the cell.
    void DespawnBoard();

    BoardGrid board;
    float cellSize = 0;
    std::vector<Word*> words;   // the level's words in level order; index 0 is the seed word
    std::int32_t wordsLeft = 0;

protected:
    BaseBoardController() = default;

    BoardView* boardView = nullptr;
    BaseWordController* wordController = nullptr;
    BoardCellPool* cellPool = nullptr;
    CellHintIndicatorPool* cellHintIndicatorPool = nullptr;
    BoardAnimationController* animationController = nullptr;

private:
    void OnWheelCreated(const WheelCreatedEvent& event);
};

}  // namespace Game
