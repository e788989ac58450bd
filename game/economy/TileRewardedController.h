#pragma once

#include "framework/context/ContextExtensions.h"
#include "framework/context/Hooks.h"
#include "framework/injection/Injector.h"
#include "game/core/board/Cell.h"
#include "game/shell/events/TileRewardPlayAnimationEvent.h"
#include "game/shell/events/TileRewardSuccessEvent.h"
#include "game/shell/events/TileRewardedReadyToShowEvent.h"
#include "game/shell/events/TileRewardedShowOnBoardEvent.h"

namespace Game {

// Stand-in of the rewarded-tile flow, as far as the board uses it: ReadyToShow() stands for its
// idle timer or wrong-word count tripping (TileRewardedReadyToShowEvent), the cell the board answers
// is remembered (none: no button), and RewardSucceeded() stands for a watched rewarded
// advertisement: the cell is reserved and TileRewardSuccessEvent sent. The reveal the board asks
// for (TileRewardPlayAnimationEvent) completes at once. The timer, the button on the board, the
// advertisement and the remote switch come with the economy features. Board scene, eager.
class TileRewardedController final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    void Initialize() override {
        Lanmere::Tandrel::FollowEvent<TileRewardedShowOnBoardEvent>(
            this, TANDREL_LISTENER(this, &TileRewardedController::OnShowOnBoard));
        Lanmere::Tandrel::FollowEvent<TileRewardPlayAnimationEvent>(
            this, TANDREL_LISTENER(this, &TileRewardedController::OnPlayAnimation));
    }
    void Dismiss() override {
        Lanmere::Tandrel::UnfollowEvent<TileRewardedShowOnBoardEvent>(
            this, TANDREL_LISTENER(this, &TileRewardedController::OnShowOnBoard));
        Lanmere::Tandrel::UnfollowEvent<TileRewardPlayAnimationEvent>(
            this, TANDREL_LISTENER(this, &TileRewardedController::OnPlayAnimation));
    }

    void ReadyToShow() { Lanmere::Tandrel::SendEvent(this, TileRewardedReadyToShowEvent{}); }
    // Nothing without a remembered cell.
    void RewardSucceeded() {
        if (cell_ == nullptr) return;
        Cell* cell = cell_;
        cell_ = nullptr;
        cell->SetPreHinted();
        Lanmere::Tandrel::SendEvent(this, TileRewardSuccessEvent{{}, cell->x, cell->y, cell, &cell->rect(), {}});
    }

    Cell* ShownCell() const { return cell_; }   // the cell the button stands on, or none

private:
    void OnShowOnBoard(const TileRewardedShowOnBoardEvent& event) { cell_ = event.Cell; }
    void OnPlayAnimation(const TileRewardPlayAnimationEvent& event) {
        if (event.OnComplete) event.OnComplete();
    }

    Cell* cell_ = nullptr;   // pooled board cell, alive while the board is
};

}  // namespace Game
