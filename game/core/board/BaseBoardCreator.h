#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/context/Hooks.h"
#include "game/core/board/BoardGrid.h"
#include "game/shell/types/GameMode.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "sdk/core/random/PCGRandom.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class BaseBoardController;
class BoardCellPool;
class BoardView;
class Cell;
class CellHintIndicatorPool;
class ColorProvider;
class ISaveData;
class LanguageService;
class PlayerInventory;
class SoundManager;
struct AlternativeWordParameters;
struct AnimationConfig;
struct CellFoundHintParameters;
struct CompleteLevelEvent;
struct NewGameEvent;
struct VFXConfig;
struct Word;

// Lays out the board of the level a NewGameEvent starts: sizes the cells to the board area, places
// every word's letters (crossing words share a cell), records which words cross, restores found
// words and hints from the in-level save, picks the free-hint holder cells, applies the difficulty
// of alternative forms, and hands the grid to the board view and the board controller before it
// raises BoardCreatedEvent. One per game scene, registered as BaseBoardCreator; the mode's class
// answers the seed, the mode and the holder rule.
//
// Crossed boards (normal, arena) put each word at its stored position; uncrossed ones (daily) put
// the words, sorted in the culture's text order, one per row in one or two columns. The generator is
// seeded from the mode's level number and draws the same numbers on every run of a level, so holder
// cells land on the same letters. Cells and indicators come from the app-wide pools and are owned by
// the board (the controller returns them); the services it points to outlive it. A change of the
// game canvas's size after the layout (a resized window) sizes and places the same cells again.
// Main thread only.
class BaseBoardCreator : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    static constexpr float Y_SEPARATION_RATIO = 0.1f;
    static constexpr float X_SEPARATION_RATIO = 0.3f;
    static constexpr float EARLY_SMALL_BOARD_CELL_SIZE = 69.89865f;
    static constexpr float SMALL_BOARD_CELL_SIZE = 74.89141f;
    static constexpr float MEDIUM_BOARD_CELL_SIZE = 59.913128f;
    static constexpr float LARGE_BOARD_CELL_SIZE = 49.92761f;

    ~BaseBoardCreator() override;

    void Inject(Lanmere::Tandrel::Injector& in);

    // Follows NewGameEvent and CompleteLevelEvent, then FollowEvents().
    void Initialize() override;
    void Dismiss() override;
    virtual bool Uncrossed() const = 0;
    virtual std::int32_t LevelRandomSeed() const = 0;
    virtual GameMode CurrentGameMode() const = 0;
    virtual void FollowEvents() {}
    virtual void UnfollowEvents() {}
    // Hands the word centres and the word count to the board view's level-end animation.
    virtual void OnLevelEnd();
    // Whether a word of `length` letters gets a free-hint holder cell (may draw from the generator).
    virtual bool HandleCellFoundHintDistribution(std::int32_t length) = 0;
    virtual void HandleNewGame(ISaveData* saveData);
    virtual void HandleHintData(ISaveData* saveData);

    // The largest side a cell may have on a board `gameWidth` cells wide on this screen.
    static float GetCellSizeMax(std::int32_t gameWidth);
    bool CheckShouldCellBeHinted(std::int32_t length) { return HandleCellFoundHintDistribution(length); }

    // What the last layout computed.
    float CellSize() const { return cellSize; }
    std::int32_t BoardWidth() const { return _boardWidth; }
    std::int32_t BoardHeight() const { return boardHeight; }
    const BoardGrid& Board() const { return _board; }
    const std::vector<Word*>& Words() const { return words; }
    const std::vector<Platform::Engine::Vector2>& WordPositions() const { return wordPositions; }
    bool DividedBoard() const { return _dividedBoard; }
    std::int32_t WordDivideIndex() const { return _wordDivideIndex; }
    std::int32_t LeftSideLongestWordLength() const { return _leftSideLongestWordLength; }
    std::int32_t CellFoundHintCount() const { return cellFoundHintCount; }
    bool CellFoundHintActive() const { return _cellFoundHintActive; }

protected:
    void InitializeVariables(const NewGameEvent& event);
    void OnCompleteLevel(const CompleteLevelEvent& event);
    void ReadRemoteRecords();
    void OnRemoteUpdated();
    void CalculateCellSize();
    void CalculatePositions();
    void CreateBoard(ISaveData* saveData);
    void AddWord(Word& word, std::int32_t counter);
    void CellTransformAdjustment(Cell& cell);
    void AdjustCellForAddWordFunction(const Word& word, std::int32_t i, std::int32_t x, std::int32_t y, float s,
                                      std::int32_t counter);
    // The size and place of the cell at (x, y) of the `counter`-th word on cells of side s.
    void PlaceCell(Cell& cell, const Word& word, std::int32_t x, std::int32_t y, float s, std::int32_t counter) const;
    // Once a board is laid out, every change of the game canvas's size (a resized window, a turned
    // screen) lays the same board out again: cell size, holder and cells, word centres.
    void FollowScreenSize();
    void LayOutAgain();
    void FindIntersections();
    std::vector<Platform::Engine::Vector2> CalculateWordPositions() const;
    void HandleFoundWords(ISaveData* saveData);
    void HandleCellFoundHintCells();
    void AttachHintIndicator(Cell& cell);
    void HandleAlternativeWordDifficulty(ISaveData* saveData);
    bool CheckForCollapse(const Cell& cell) const;
    // The local positions of the active cells of `_cellsInCellHolder`, sorted by x, for asking
    // CheckForCollapse of every cell of a board in one pass.
    struct PlacedCell {
        Platform::Engine::Vector3 position;
        const Cell* cell = nullptr;
    };
    std::vector<PlacedCell> PlacedCells() const;
    static bool CheckForCollapse(const Cell& cell, const std::vector<PlacedCell>& placed);
    // The player's normal level number (every mode's holder and difficulty thresholds use it).
    std::int32_t PlayerLevelNumber() const;

    BoardView* boardView = nullptr;
    BoardCellPool* cellPool = nullptr;
    CellHintIndicatorPool* cellHintIndicatorPool = nullptr;
    BaseBoardController* boardController = nullptr;
    SoundManager* soundManager = nullptr;
    ColorProvider* _colorProvider = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    AnimationConfig* _animationConfig = nullptr;
    LanguageService* _languageService = nullptr;
    std::int32_t _boardWidth = 0;
    std::int32_t boardHeight = 0;
    std::vector<Word*> words;   // the level's words (for uncrossed boards in sorted order)
    float cellSize = 0;
    BoardGrid _board;
    std::vector<Cell*> _cellsInCellHolder;
    std::vector<Platform::Engine::Vector2> wordPositions;
    Platform::Engine::Subscription _screenResize;
    bool _dividedBoard = false;
    std::int32_t _wordDivideIndex = 0;
    std::int32_t _leftSideLongestWordLength = 0;
    std::int32_t threeLetterWordCount = 0;
    Lanmere::Corvane::Tools::PCGRandom random{0};
    std::shared_ptr<CellFoundHintParameters> cellFoundHintParameters;
    std::shared_ptr<AlternativeWordParameters> _alternativeWordParameters;
    bool _cellFoundHintActive = false;
    std::int32_t cellFoundHintCount = 0;

private:
    std::vector<std::string> letters_;   // the letters of the word AddWord is placing
};

}  // namespace Game
