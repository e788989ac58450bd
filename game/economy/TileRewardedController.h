// Stand-in: offers a board tile for a rewarded ad after idle time or wrong words (comes with the economy)
#pragma once

#include "framework/context/Hooks.h"
#include "framework/injection/Injector.h"

namespace Game {

class BoardView;
class Cell;
struct HintUsedEvent;
struct MultipleHintUsedEvent;
struct NewGameEvent;
struct TileRewardPlayAnimationEvent;
struct TileRewardedShowOnBoardEvent;
struct VFXConfig;
struct WordFoundEvent;

// Stand-in of the rewarded-tile flow, as far as the board uses it. ReadyToShow() stands for its
// idle timer or wrong-word count tripping (TileRewardedReadyToShowEvent); the board's rewarded
// button goes on the cell the board answers (none: no button); a click on it stands for a watched
// rewarded advertisement: the cell is reserved and TileRewardSuccessEvent sent, and the board's
// reveal is played (TileRewardPlayAnimationEvent). The button goes away when a found word, a hint
// or a multiple hint covers its cell. The timer, the advertisement and the remote switch come with
// the economy features. Board scene, eager; the board view outlives it.
class TileRewardedController final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    void ReadyToShow();
    // The button's click: nothing without a cell on offer.
    void RewardSucceeded();

    Cell* ShownCell() const { return cell_; }   // the cell the button stands on, or none

private:
    void OnNewGame(const NewGameEvent& event);
    void OnShowOnBoard(const TileRewardedShowOnBoardEvent& event);
    void OnPlayAnimation(const TileRewardPlayAnimationEvent& event);
    void OnWordFound(const WordFoundEvent& event);
    void OnHintUsed(const HintUsedEvent& event);
    void OnMultipleHintUsed(const MultipleHintUsedEvent& event);
    void HideWhenCovered(const Cell* cell);

    BoardView* _boardView = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    Cell* cell_ = nullptr;   // pooled board cell, alive while the board is
};

}  // namespace Game
