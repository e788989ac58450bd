/*
 * Decides when to offer the rewarded tile by running two triggers side by side, an idle timer and
 * a count of wrong words, which both end in one guarded send. The flag isTileRewardedActive is the
 * gate: it is set when the offer goes out and cleared when the flow is armed again. The board
 * answers with an event that names the cell, and the later handlers compare words and hints with
 * that pointer. Initialize must run after Inject, and Dismiss undoes its subscriptions and stops
 * the timer.
 */
#include "game/economy/TileRewardedController.h"

#include <algorithm>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/core/board/BoardView.h"
#include "game/core/levels/Cell.h"
#include "game/core/levels/Word.h"
#include "game/economy/ads/AdController.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/HintUsedEvent.h"
#include "game/shell/events/LetterUntouchEvent.h"
#include "game/shell/events/MultipleHintUsedEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/TileRewardPlayAnimationEvent.h"
#include "game/shell/events/TileRewardSuccessEvent.h"
#include "game/shell/events/TileRewardedReadyToShowEvent.h"
#include "game/shell/events/TileRewardedShowOnBoardEvent.h"
#include "game/shell/events/WordFoundEvent.h"
#include "game/shell/events/WordNotFoundEvent.h"
#include "game/shell/parameters/TileRewardedParameters.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/Camera.h"
#include "sdk/analytics/ScreenName.h"

namespace Game {

using Lanmere::Corvane::Monetization::RewardedAttemptResult;

// The methods test a service for null before calling through it, so a missing one switches off its
// own part of the flow. The effect config and the camera are only handed on.
void TileRewardedController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_boardView);
    in(_colorProvider, false);
    in(_adController, false);
    in(_playerInventory, false);
    in(_vfxConfig, false);
    in(_analyticsEventDispatcher, false);
    in(_monoActionService, false);
    in(_mainCamera, false);
}

void TileRewardedController::Initialize() {
    const auto parameters = RemoteConfigController::GetTileRewardedParameters();
    if (parameters == nullptr || !parameters->isOpen) return;
    // Without an inventory the level counts as 0, so the feature then starts only if the required
    // level is 0 or lower.
    const std::int32_t level = _playerInventory != nullptr ? _playerInventory->Get<LevelNumberItem>() : 0;
    if (level < parameters->minReqLevelCount) return;
    // Set only after both gates have passed, so on_ also records that the listeners below were
    // registered; Dismiss relies on it.
    on_ = true;
    failedAttemptCount = parameters->wordAttemptsCount;
    waitTimeToShowTileRewarded = static_cast<float>(parameters->activationWaitSeconds);
    maxShowCount = parameters->showCount;
    FollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &TileRewardedController::OnNewGame));
    FollowEvent<LetterUntouchEvent>(this, TANDREL_LISTENER(this, &TileRewardedController::OnLetterUntouch));
    FollowEvent<TileRewardedShowOnBoardEvent>(this, TANDREL_LISTENER(this, &TileRewardedController::OnShowOnBoard));
    FollowEvent<WordNotFoundEvent>(this, TANDREL_LISTENER(this, &TileRewardedController::OnWordNotFound));
    FollowEvent<WordFoundEvent>(this, TANDREL_LISTENER(this, &TileRewardedController::OnWordFound));
    FollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &TileRewardedController::OnCompleteLevel));
    FollowEvent<TileRewardPlayAnimationEvent>(this, TANDREL_LISTENER(this, &TileRewardedController::OnPlayAnimation));
    FollowEvent<MultipleHintUsedEvent>(this, TANDREL_LISTENER(this, &TileRewardedController::OnMultipleHintUsed));
    FollowEvent<HintUsedEvent>(this, TANDREL_LISTENER(this, &TileRewardedController::OnHintUsed));
    buttonVFXData = ButtonVFXData{_vfxConfig, _mainCamera};
}

void TileRewardedController::Dismiss() {
    // The timer's coroutine writes to this object when it resumes, so it is removed before
    // anything else, whatever on_ says.
    StopIdleTimer();
    if (!on_) return;
    // Clearing the flag makes a second Dismiss skip the unfollowing. The list below has to mirror
    // the one in Initialize, listener for listener.
    on_ = false;
    UnfollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &TileRewardedController::OnNewGame));
    UnfollowEvent<LetterUntouchEvent>(this, TANDREL_LISTENER(this, &TileRewardedController::OnLetterUntouch));
    UnfollowEvent<TileRewardedShowOnBoardEvent>(this, TANDREL_LISTENER(this, &TileRewardedController::OnShowOnBoard));
    UnfollowEvent<WordNotFoundEvent>(this, TANDREL_LISTENER(this, &TileRewardedController::OnWordNotFound));
    UnfollowEvent<WordFoundEvent>(this, TANDREL_LISTENER(this, &TileRewardedController::OnWordFound));
    UnfollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &TileRewardedController::OnCompleteLevel));
    UnfollowEvent<TileRewardPlayAnimationEvent>(this, TANDREL_LISTENER(this, &TileRewardedController::OnPlayAnimation));
    UnfollowEvent<MultipleHintUsedEvent>(this, TANDREL_LISTENER(this, &TileRewardedController::OnMultipleHintUsed));
    UnfollowEvent<HintUsedEvent>(this, TANDREL_LISTENER(this, &TileRewardedController::OnHintUsed));
}

BaseIconButtonModel TileRewardedController::GetRewardedButtonModel() {
    BaseIconButtonModel model;
    model.OnClick = TANDREL_LISTENER(this, &TileRewardedController::OnButtonClicked);
    model.ButtonVFXData = buttonVFXData;
    if (_colorProvider != nullptr) {
        Platform::Engine::Color background = _colorProvider->GetColor(ColorType::DarkPrimary);
        // Only the alpha values are changed: the background becomes fully transparent and the icon
        // fully opaque, while both keep their palette colour. Without a colour provider the model
        // keeps its default colours.
        background.a = 0;
        Platform::Engine::Color icon = _colorProvider->GetColor(ColorType::LightPrimary);
        icon.a = 1;
        model.ButtonColorData.BackgroundColor = background;
        model.ButtonColorData.IconColor = icon;
    }
    return model;
}

// Arms the flow for another offer. Once the show count is used up it returns before clearing
// isTileRewardedActive, so a flag left set by the last offer keeps blocking new ones. With a
// maximum of 2, the second tap makes showCount 2 and the flag stays true from then on, also across
// new games.
void TileRewardedController::TryListenTileRewardedFlow() {
    if (showCount >= maxShowCount) return;
    RestartIdleTimer();
    failAttempts = 0;
    isTileRewardedActive = false;
}

void TileRewardedController::StopIdleTimer() {
    if (_monoActionService != nullptr && idleTimer.IsRunning()) _monoActionService->RemoveCoroutine(idleTimer);
    // The handle is emptied even when nothing was running, so TimerRunning reports false
    // afterwards.
    idleTimer = {};
}

void TileRewardedController::RestartIdleTimer() {
    StopIdleTimer();
    // Without the coroutine service there is no idle trigger, and wrong words alone can bring the
    // offer.
    if (_monoActionService == nullptr) return;
    idleTimer = _monoActionService->AddCoroutine(IdleTimer(waitTimeToShowTileRewarded), true);
}

Platform::Engine::Routine TileRewardedController::IdleTimer(float seconds) {
    co_await Platform::Engine::WaitSeconds{seconds};
    // The handle is dropped before the event goes out, because a listener may restart the timer
    // from inside the send. StopIdleTimer would otherwise try to remove the very coroutine that is
    // still executing.
    idleTimer = {};
    SendReadyToShowRewardedTileEvent();
}

void TileRewardedController::SendReadyToShowRewardedTileEvent() {
    if (isTileRewardedActive) return;
    // The flag is set before sending, so a trigger that fires while the listeners run cannot send
    // a second offer.
    isTileRewardedActive = true;
    SendEvent(this, TileRewardedReadyToShowEvent{});
}

void TileRewardedController::OnNewGame(const NewGameEvent& /*event*/) {
    // Cells are pooled, so a pointer kept from the last level could match an unrelated cell of the
    // new one. While it is null, the word and hint handlers ignore the offer.
    rewardedCell = nullptr;
    if (_boardView != nullptr) _boardView->InitTileRewarded(GetRewardedButtonModel());
    TryListenTileRewardedFlow();
}

// The timer restarts even while an offer is up; if it then runs out, the gate in
// SendReadyToShowRewardedTileEvent drops the result.
void TileRewardedController::OnLetterUntouch(const LetterUntouchEvent& /*event*/) { RestartIdleTimer(); }

void TileRewardedController::OnWordNotFound(const WordNotFoundEvent& /*event*/) {
    if (isTileRewardedActive) return;
    // With a limit of 3, the first two wrong words raise the count to 1 and 2, and the third sends
    // the offer. A limit of 0 or 1 sends it at the first wrong word.
    if (++failAttempts >= failedAttemptCount) SendReadyToShowRewardedTileEvent();
}

void TileRewardedController::OnShowOnBoard(const TileRewardedShowOnBoardEvent& event) {
    if (event.Cell == nullptr) return;
    rewardedCell = event.Cell;
    if (_boardView != nullptr) _boardView->ShowRewardedButton(*rewardedCell);
}

void TileRewardedController::OnButtonClicked() {
    if (_analyticsEventDispatcher != nullptr) _analyticsEventDispatcher->TileRewardedTappedEvent();
    if (_adController != nullptr) {
        _adController->ShowRewarded(Lanmere::Corvane::GameData::ScreenName::Game(),
                                    [this](RewardedAttemptResult result) { OnRewardedClosed(result); });
    }
    // This counts taps, not rewards: it also rises when the ad fails or no ad controller is
    // present.
    ++showCount;
}

void TileRewardedController::OnRewardedClosed(RewardedAttemptResult result) {
    // A failed or abandoned ad leaves the cell and the active flag as they were, so the offer is
    // not armed anew.
    if (result != RewardedAttemptResult::Success || rewardedCell == nullptr) return;
    Cell* cell = rewardedCell;
    // The cell is marked before the event is sent, so listeners already find it pre-hinted.
    // OnShowTile travels in the event as its completion callback and arms the next offer.
    cell->SetPreHinted();
    SendEvent(this, TileRewardSuccessEvent{{}, cell->x, cell->y, cell, &cell->rect(), [this] { OnShowTile(); }});
}

void TileRewardedController::OnPlayAnimation(const TileRewardPlayAnimationEvent& event) {
    if (event.rewardedCell != nullptr && _boardView != nullptr) {
        _boardView->PlayShowTileRewardedAnim(*event.rewardedCell, event.OnComplete, _vfxConfig);
    }
}

void TileRewardedController::OnShowTile() { TryListenTileRewardedFlow(); }

// Ends an offer whose cell was revealed by other means. The button goes and the timer restarts in
// every case, but the flag is cleared only while shows remain, so after the last one the timer
// runs out without effect.
void TileRewardedController::Covered() {
    if (_boardView != nullptr) _boardView->HideRewardedButton();
    RestartIdleTimer();
    if (showCount < maxShowCount) {
        failAttempts = 0;
        isTileRewardedActive = false;
    }
}

void TileRewardedController::OnWordFound(const WordFoundEvent& event) {
    // Reset before the checks below, because any found word breaks the row of wrong ones, whether
    // or not it covers the offered cell.
    failAttempts = 0;
    if (!isTileRewardedActive || rewardedCell == nullptr || event.Word == nullptr) return;
    // The search compares cell pointers, not letters: another cell with the same letter does not
    // count.
    if (std::find(event.Word->Cells.begin(), event.Word->Cells.end(), rewardedCell) != event.Word->Cells.end()) Covered();
}

void TileRewardedController::OnHintUsed(const HintUsedEvent& event) {
    if (isTileRewardedActive && rewardedCell != nullptr && event.hintCell == rewardedCell) Covered();
}

void TileRewardedController::OnMultipleHintUsed(const MultipleHintUsedEvent& event) {
    if (!isTileRewardedActive || rewardedCell == nullptr) return;
    if (std::find(event.hintCells.begin(), event.hintCells.end(), rewardedCell) != event.hintCells.end()) Covered();
}

void TileRewardedController::OnCompleteLevel(const CompleteLevelEvent& /*event*/) {
    StopIdleTimer();
    // The active flag is left alone here; the next OnNewGame clears it if shows remain.
    failAttempts = 0;
}

}  // namespace Game
