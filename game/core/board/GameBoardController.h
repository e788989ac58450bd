#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/board/BaseBoardController.h"
#include "game/shell/events/BaseHintUsageConsumableData.h"
#include "game/shell/events/HintUsageSource.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class RectTransform;
}

namespace Game {

class AnalyticsEventDispatcher;
class Cell;
struct BoardCreatedEvent;
struct HintButtonPressedEvent;
struct MultipleHintButtonPressedEvent;
struct NewGameEvent;
struct TileRewardSuccessEvent;
struct TileRewardedReadyToShowEvent;

// The board's rules of the normal, arena and daily modes: besides what the base does, it chooses
// the cells that hints reveal (one for a hint or a rewarded tile, up to four for a multiple hint),
// releases the free hints that holder cells keep, highlights the last word left, and at the board's
// creation shows the letters of hinted cells restored from the save. It never pays: a hint request
// it cannot serve sends nothing, and the hint controllers charge only on the used events it sends.
//
// The single-hint cell follows the remote hint difficulty read once at start: Easy prefers the seed
// word's first cell, then a crossing cell of another word, then any word's first cell; Default the
// seed cell, then a first cell; both fall back to, and Hard uses, a cell found from a random place
// of the grid. The seed word is words[0] for single hints and the word spelled like the level's
// LongestWordLength for multiple hints (none when no word is: the multiple hint then has no seed
// cell). Hint flights call back into this controller, which outlives them (both belong to the
// board scene).
class GameBoardController : public BaseBoardController {
public:
    enum class HintDifficulty : std::int32_t { Easy = 0, Default = 1, Hard = 2 };

    void Inject(Lanmere::Tandrel::Injector& in);

    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override;
    void OnDismiss() override;
    // Releases the word's free hints, completes a running last-word highlight, reveals and counts
    // the word, and when one word is left starts its highlight.
    void OnWordFound(const WordFoundEvent& event) override;

    // The cell a single hint or a rewarded tile reveals; none without a board or a hintable cell.
    virtual Cell* GetHintCell();
    // The cells a multiple hint reveals, in the order chosen (at most selectCount).
    std::vector<Cell*> GetMultipleHintCells(std::int32_t selectCount);

    HintDifficulty GetHintDifficulty() const { return _hintDifficulty; }
    const Platform::Tween::Sequence& LastWordTween() const { return _lastWordTween; }
    const Platform::Tween::Sequence& LastBonusWordTween() const { return _lastBonusWordTween; }

    static constexpr float LAST_WORD_HIGHLIGHT_DELAY = 1.5f;
    static constexpr float LAST_BONUS_WORD_HIGHLIGHT_DELAY = 11.5f;
    static constexpr std::int32_t MULTIPLE_HINT_CELL_COUNT = 4;

protected:
    void OnNewGame(const NewGameEvent& event);
    void OnHintButtonPressed(const HintButtonPressedEvent& event);
    void OnMultipleHintButtonPressed(const MultipleHintButtonPressedEvent& event);
    void OnTileRewardedReadyToShow(const TileRewardedReadyToShowEvent& event);
    void OnTileRewardSuccess(const TileRewardSuccessEvent& event);
    void LogLevelStartInfoIfReady(const BoardCreatedEvent& event);

    // A single hint from `origin`: the chosen cell is reserved, HintUsedEvent sent, and when the
    // flight lands the cell counts as hinted (a holder then releases its own free hint).
    void UseHint(Platform::Engine::RectTransform* origin, HintUsageSource source,
                 const BaseHintUsageConsumableData& data);
    // The holder's flag cleared and its free hint given, as a hint from the holder itself.
    void ReleaseFreeHint(Cell& holder);

    Cell* GetSeedWordFirstCell() const;
    Cell* GetFirstCellOfWord() const;
    Cell* GetLongestIntersectingCellOtherThanSeed() const;
    Cell* GetRandomCell() const;
    Cell* GetHardHintCell() const { return GetRandomCell(); }
    Cell* GetEasyHintCell() const;
    Cell* GetDefaultHintCell() const;

    Platform::Tween::Sequence _lastWordTween;
    Platform::Tween::Sequence _lastBonusWordTween;
    HintDifficulty _hintDifficulty = HintDifficulty::Easy;
    std::string _longestWord;
    AnalyticsEventDispatcher* _analyticsEventDispatcher = nullptr;
};

}  // namespace Game
