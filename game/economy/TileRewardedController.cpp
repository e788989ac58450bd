#include "game/economy/TileRewardedController.h"

#include <algorithm>

#include "framework/context/ContextExtensions.h"
#include "framework/listeners/Listener.h"
#include "game/core/board/BoardView.h"
#include "game/core/levels/Cell.h"
#include "game/core/levels/Word.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/events/HintUsedEvent.h"
#include "game/shell/events/MultipleHintUsedEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/TileRewardPlayAnimationEvent.h"
#include "game/shell/events/TileRewardSuccessEvent.h"
#include "game/shell/events/TileRewardedReadyToShowEvent.h"
#include "game/shell/events/TileRewardedShowOnBoardEvent.h"
#include "game/shell/events/WordFoundEvent.h"
#include "game/ui/buttons/BaseIconButtonModel.h"

namespace Game {


void TileRewardedController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_boardView);
    in(_vfxConfig, false);
}

void TileRewardedController::Initialize() {
    FollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &TileRewardedController::OnNewGame));
    FollowEvent<TileRewardedShowOnBoardEvent>(this, TANDREL_LISTENER(this, &TileRewardedController::OnShowOnBoard));
    FollowEvent<TileRewardPlayAnimationEvent>(this, TANDREL_LISTENER(this, &TileRewardedController::OnPlayAnimation));
    FollowEvent<WordFoundEvent>(this, TANDREL_LISTENER(this, &TileRewardedController::OnWordFound));
    FollowEvent<HintUsedEvent>(this, TANDREL_LISTENER(this, &TileRewardedController::OnHintUsed));
    FollowEvent<MultipleHintUsedEvent>(this, TANDREL_LISTENER(this, &TileRewardedController::OnMultipleHintUsed));
}

void TileRewardedController::Dismiss() {
    UnfollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &TileRewardedController::OnNewGame));
    UnfollowEvent<TileRewardedShowOnBoardEvent>(this, TANDREL_LISTENER(this, &TileRewardedController::OnShowOnBoard));
    UnfollowEvent<TileRewardPlayAnimationEvent>(this,
                                                TANDREL_LISTENER(this, &TileRewardedController::OnPlayAnimation));
    UnfollowEvent<WordFoundEvent>(this, TANDREL_LISTENER(this, &TileRewardedController::OnWordFound));
    UnfollowEvent<HintUsedEvent>(this, TANDREL_LISTENER(this, &TileRewardedController::OnHintUsed));
    UnfollowEvent<MultipleHintUsedEvent>(this, TANDREL_LISTENER(this, &TileRewardedController::OnMultipleHintUsed));
}

void TileRewardedController::ReadyToShow() { SendEvent(this, TileRewardedReadyToShowEvent{}); }

void TileRewardedController::RewardSucceeded() {
    if (cell_ == nullptr) return;
    Cell* cell = cell_;
    cell_ = nullptr;
    cell->SetPreHinted();
    SendEvent(this, TileRewardSuccessEvent{{}, cell->x, cell->y, cell, &cell->rect(), {}});
}

void TileRewardedController::OnNewGame(const NewGameEvent& /*event*/) {
    cell_ = nullptr;
    BaseIconButtonModel model;
    model.OnClick = TANDREL_LISTENER(this, &TileRewardedController::RewardSucceeded);
    _boardView->InitTileRewarded(model);
}

void TileRewardedController::OnShowOnBoard(const TileRewardedShowOnBoardEvent& event) {
    cell_ = event.Cell;
    if (cell_ != nullptr) _boardView->ShowRewardedButton(*cell_);
}

void TileRewardedController::OnPlayAnimation(const TileRewardPlayAnimationEvent& event) {
    if (event.rewardedCell != nullptr) _boardView->PlayShowTileRewardedAnim(*event.rewardedCell, event.OnComplete, _vfxConfig);
}

void TileRewardedController::HideWhenCovered(const Cell* cell) {
    if (cell_ == nullptr || cell != cell_) return;
    cell_ = nullptr;
    _boardView->HideRewardedButton();
}

void TileRewardedController::OnWordFound(const WordFoundEvent& event) {
    if (event.Word == nullptr) return;
    for (const Cell* cell : event.Word->Cells) HideWhenCovered(cell);
}

void TileRewardedController::OnHintUsed(const HintUsedEvent& event) { HideWhenCovered(event.hintCell); }

void TileRewardedController::OnMultipleHintUsed(const MultipleHintUsedEvent& event) {
    for (const Cell* cell : event.hintCells) HideWhenCovered(cell);
}

}  // namespace Game
