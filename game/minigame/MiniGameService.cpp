/*
 * Runs the mini-game's rules over one stored record: stones earned at level ends pay for a stage,
 * the board handed in by the caller is kept in the record, and listeners hear of stone, board,
 * completion and failure changes. Initialize loads the record and follows game events; Dismiss
 * writes it back and stops following, and RefreshSession does both in turn. A stage goes through
 * TrySpendTempleStonesForStageEntry, then UpdateBoardState for each change, then
 * AdvanceStageIfNeeded while the completed board is still held, and last ClearBoardState.
 */
#include "game/minigame/MiniGameService.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "game/core/sets/SetService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/TempleStoneItem.h"
#include "game/minigame/MiniGameStageLayoutConfig.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/parameters/MiniGameParameters.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/time/DateExtension.h"
#include "game/shell/types/GameMode.h"
#include "platform/runtime/DateTime.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

constexpr const char* LEVEL_END_REASON = "LevelEnd_DifficultyReward";

std::string EntryReason(std::int32_t stageIndex) { return "MiniGame_Stage_" + std::to_string(stageIndex) + "_Entry"; }

// Moves are not looked at, so a failed board still counts as active, and entering its stage again
// is free, until the board is cleared or replaced.
bool IsActiveFor(const std::optional<MiniGameBoardState>& board, std::int32_t stageIndex) {
    return board.has_value() && !board->stageCompleted && board->stageIndex == stageIndex;
}

MiniGameBoardState FreshBoard(std::int32_t stageIndex) {
    MiniGameBoardState board;
    board.stageIndex = stageIndex;
    board.movesRemaining = MiniGameStageLayoutConfig::GetStage(stageIndex).MoveCount;
    return board;
}

}  // namespace

MiniGameService::~MiniGameService() {
    // The delayed calls capture this, so they must not outlive the service.
    for (auto& pending : _pendingCompletions) pending.Kill();
}

void MiniGameService::Inject(Lanmere::Tandrel::Injector& in) {
    // All three pointers are checked for null where they are used: without an inventory the stone
    // count and the level read as 0 and no stage can be paid.
    in(_sessionRefreshService, false);
    in(_playerInventory, false);
    in(_setService, false);
}

void MiniGameService::Initialize() {
    _cleared = false;
    MiniGameStageLayoutConfig::ApplyRemoteConfig(RemoteConfigController::GetMiniGameParameters().get());
    _runtimeData = _persistenceService.Load();
    _runtimeData.EnsureAttemptCountsArray();
    _runtimeData.EnsureGiftBoxClaimedArray();
    MigrateDisplayedStoneCount();
    if (_runtimeData.boardState.has_value() && !_runtimeData.boardState->stageCompleted &&
        _runtimeData.boardState->movesRemaining < 1) {
        // A stage failed before the restart is over: the next visit pays for it again.
        _runtimeData.boardState.reset();
        Save();
    }
    RaiseTempleStoneChanged();
    // The flag keeps a repeated Initialize from adding the two handlers twice.
    if (!_following) {
        FollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &MiniGameService::OnNewGame));
        FollowEvent<LastWordFoundEvent>(this, TANDREL_LISTENER(this, &MiniGameService::OnLastWordFound));
        _following = true;
    }
    if (_sessionRefreshService != nullptr) _sessionRefreshService->Register(this);
}

void MiniGameService::Dismiss() {
    if (_following) {
        UnfollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &MiniGameService::OnNewGame));
        UnfollowEvent<LastWordFoundEvent>(this, TANDREL_LISTENER(this, &MiniGameService::OnLastWordFound));
        _following = false;
    }
    // After ClearData a save here would write the old record back into the emptied store.
    if (!_cleared) Save();
    if (_sessionRefreshService != nullptr) _sessionRefreshService->Unregister(this);
}

void MiniGameService::RefreshSession() {
    // Dismiss saves first, so the load in Initialize reads back the current state; after ClearData
    // the save is skipped and Initialize starts from the cleared store.
    Dismiss();
    Initialize();
}

void MiniGameService::MigrateDisplayedStoneCount() {
    // Only a stored 0 is converted; -1 (never displayed) and positive counts stay. With 7 stones
    // held and a pending reward of 3, the displayed count becomes 4, so GetStoneDelta still
    // reports the 3 not yet shown.
    if (_runtimeData.lastDisplayedStoneCount != 0) return;
    std::int32_t displayed = GetTempleStoneCount();
    if (_runtimeData.pendingTokenAnimation) displayed = std::max(0, displayed - _runtimeData.pendingTokenReward);
    _runtimeData.lastDisplayedStoneCount = displayed;
    _runtimeData.pendingTokenAnimation = false;
    _runtimeData.pendingTokenReward = 0;
    Save();
}

void MiniGameService::OnNewGame(const NewGameEvent& /*event*/) {
    // The difficulty is kept from the start of the game, because OnLastWordFound later looks up
    // the level-end reward by this value.
    if (_setService != nullptr) _cachedDifficulty = _setService->GetLevelDifficult(-1, "");
}

void MiniGameService::OnLastWordFound(const LastWordFoundEvent& event) {
    if (event.GameMode != GameMode::Game && event.GameMode != GameMode::Arena) return;
    if (_playerInventory == nullptr || !IsMinigameActive()) return;
    const auto parameters = RemoteConfigController::GetMiniGameParameters();
    if (parameters == nullptr || parameters->LevelEndRewards.empty()) return;
    const std::int32_t reward = parameters->GetLevelEndReward(_cachedDifficulty);
    if (reward > 0) _playerInventory->Add<TempleStoneItem>(reward, LEVEL_END_REASON);
}

bool MiniGameService::IsMinigameActive() const {
    const auto parameters = RemoteConfigController::GetMiniGameParameters();
    if (parameters == nullptr) return false;
    const std::int32_t level = _playerInventory != nullptr ? _playerInventory->Get<LevelNumberItem>() : 0;
    return parameters->IsAvailableToday(level, DateExtension::Today());
}

std::int32_t MiniGameService::GetTempleStoneCount() const {
    return _playerInventory != nullptr ? _playerInventory->Get<TempleStoneItem>() : 0;
}

bool MiniGameService::HasActiveBoardForStage(std::int32_t stageIndex) const { return IsActiveFor(_runtimeData.boardState, stageIndex); }

bool MiniGameService::CanPlayStage(std::int32_t stageIndex) const {
    // A paid board can go on with no stones left; otherwise holding exactly the cost is enough.
    return HasActiveBoardForStage(stageIndex) || GetTempleStoneCount() >= MiniGameStageLayoutConfig::GetStageCost(stageIndex);
}

bool MiniGameService::HasMovesRemaining() const {
    return _runtimeData.boardState.has_value() && _runtimeData.boardState->movesRemaining > 0;
}

std::int32_t MiniGameService::GetStageAttemptCount(std::int32_t stageIndex) {
    // Fitting the list to the current stage table first makes the clamped index valid: -1 reads
    // the first stage, an index past the end the last.
    _runtimeData.EnsureAttemptCountsArray();
    const std::int32_t index = std::clamp(stageIndex, 0, MiniGameStageLayoutConfig::StageCount() - 1);
    return _runtimeData.stageAttemptCounts[static_cast<std::size_t>(index)];
}

MiniGamePopupSnapshot MiniGameService::GetSnapshot() {
    MiniGamePopupSnapshot snapshot;
    snapshot.StageDefinition = MiniGameStageLayoutConfig::GetStage(_runtimeData.activeStageIndex);
    snapshot.BoardState = _runtimeData.boardState;
    // BoardState may be set while this is false, for example when the board is completed or
    // belongs to another stage; RequiresEntryFee is then true.
    snapshot.HasActiveBoard = IsActiveFor(_runtimeData.boardState, snapshot.StageDefinition.StageIndex);
    snapshot.RequiresEntryFee = !snapshot.HasActiveBoard;
    snapshot.TempleStoneCount = GetTempleStoneCount();
    snapshot.TempleStoneCost = snapshot.StageDefinition.RequiredTempleStones;
    snapshot.StageAttemptCount = GetStageAttemptCount(snapshot.StageDefinition.StageIndex);
    return snapshot;
}

bool MiniGameService::IsGiftBoxClaimed(std::int32_t index) const {
    if (index < 0 || index >= MiniGameRuntimeData::GIFT_BOX_COUNT || !_runtimeData.giftBoxClaimed.has_value()) return false;
    const auto& flags = *_runtimeData.giftBoxClaimed;
    return static_cast<std::size_t>(index) < flags.size() && flags[static_cast<std::size_t>(index)];
}

std::vector<bool> MiniGameService::GetGiftBoxClaimedStates() {
    _runtimeData.EnsureGiftBoxClaimedArray();
    return *_runtimeData.giftBoxClaimed;
}

std::tuple<std::int32_t, std::int32_t, std::int32_t> MiniGameService::GetCumulativeLoopStats() const {
    return {_runtimeData.cumulativeMovesInLoop, _runtimeData.cumulativeStonesInLoop, _runtimeData.cumulativeDurationInLoop};
}

bool MiniGameService::ShouldShowBellNotification() const {
    const std::int32_t stage = _runtimeData.activeStageIndex;
    // No bell for a stage already paid or one that cannot be afforded. At a cost of 5 with 8
    // stones acknowledged, 8 held stays quiet, 9 shows the bell, and so does 6, since any change
    // of the count matters.
    if (HasActiveBoardForStage(stage) || !CanPlayStage(stage)) return false;
    return GetTempleStoneCount() != _runtimeData.bellAcknowledgedStoneCount;
}

std::int32_t MiniGameService::GetStoneDelta() const {
    // A count of -1 was never displayed, so there is nothing to compare. With 4 displayed and 7
    // held the result is 3; after spending down to 2 it is 0, not negative.
    if (_runtimeData.lastDisplayedStoneCount < 0) return 0;
    return std::max(0, GetTempleStoneCount() - _runtimeData.lastDisplayedStoneCount);
}

std::int32_t MiniGameService::GetWeekNumber() const {
    if (_runtimeData.firstPlayUnixTime == 0) return 1;
    // Integer division counts full weeks since the first play, so the first seven days give 1 and
    // ten days in gives 10 / 7 + 1 = 2.
    return static_cast<std::int32_t>((MiniGamePersistenceService::UtcNowUnixSeconds() - _runtimeData.firstPlayUnixTime) / SECONDS_PER_WEEK) + 1;
}

std::int64_t MiniGameService::GetRemainingTimeSeconds() const {
    const auto parameters = RemoteConfigController::GetMiniGameParameters();
    const MiniGameParameters fallback;
    const Platform::DateTime end = (parameters != nullptr ? *parameters : fallback).GetCurrentPeriodEndDate(DateExtension::Today());
    const auto seconds = static_cast<std::int64_t>((end - Platform::DateTime::Now()).TotalSeconds());
    return std::max<std::int64_t>(0, seconds);
}

bool MiniGameService::TrySpendTempleStonesForStageEntry(std::int32_t stageIndex) {
    if (HasActiveBoardForStage(stageIndex)) return true;
    const std::int32_t cost = MiniGameStageLayoutConfig::GetStageCost(stageIndex);
    if (_playerInventory == nullptr || GetTempleStoneCount() < cost) return false;
    _playerInventory->Add<TempleStoneItem>(-cost, EntryReason(stageIndex));
    _runtimeData.EnsureAttemptCountsArray();
    const std::int32_t index = std::clamp(stageIndex, 0, MiniGameStageLayoutConfig::StageCount() - 1);
    // Attempts belong to a board, so the new one starts from 0. It also replaces a board of
    // another stage, whose fee is not returned.
    _runtimeData.stageAttemptCounts[static_cast<std::size_t>(index)] = 0;
    _runtimeData.boardState = FreshBoard(stageIndex);
    RaiseTempleStoneChanged();
    Save();
    return true;
}

void MiniGameService::UpdateBoardState(const std::optional<MiniGameBoardState>& boardState) {
    if (boardState.has_value()) {
        _runtimeData.EnsureAttemptCountsArray();
        const std::int32_t index = boardState->stageIndex;
        if (index >= 0 && index < MiniGameStageLayoutConfig::StageCount())
            _runtimeData.stageAttemptCounts[static_cast<std::size_t>(index)] = boardState->attemptsSpent;
    }
    _runtimeData.boardState = boardState;
    Save();
    // Listeners get a copy, because one of them may replace or clear the stored board during the
    // call; for the same reason the board is tested again afterwards.
    const std::optional<MiniGameBoardState> copy = _runtimeData.boardState;
    Lanmere::Tandrel::Tools::SafeInvoke(_onBoardStateChanged, copy);
    if (!_runtimeData.boardState.has_value()) return;
    const std::int32_t stage = _runtimeData.boardState->stageIndex;
    // Completion is tested before the moves, so a stage solved with its last move counts as
    // completed, not failed. Completion is announced after STAGE_COMPLETED_DELAY, failure at once.
    if (_runtimeData.boardState->stageCompleted) {
        // Finished calls are dropped so that the list does not grow; live ones stay so that the
        // destructor can kill them.
        std::erase_if(_pendingCompletions, [](const Platform::Tween::Tween& tween) { return !tween.IsActive(); });
        _pendingCompletions.push_back(Platform::Tween::DelayedCall(STAGE_COMPLETED_DELAY, [this, stage] {
            Lanmere::Tandrel::Tools::SafeInvoke(_onStageCompleted, stage);
        }));
    } else if (_runtimeData.boardState->movesRemaining <= 0) {
        Lanmere::Tandrel::Tools::SafeInvoke(_onGameFailed, stage);
    }
}

// Drops the board whether won, lost or in play, so the stage must be paid for again. Listeners
// receive an empty state.
void MiniGameService::ClearBoardState() {
    if (_runtimeData.boardState.has_value()) {
        _runtimeData.EnsureAttemptCountsArray();
        const std::int32_t index = _runtimeData.boardState->stageIndex;
        if (index >= 0 && index < MiniGameStageLayoutConfig::StageCount())
            _runtimeData.stageAttemptCounts[static_cast<std::size_t>(index)] = 0;
    }
    _runtimeData.boardState.reset();
    Save();
    Lanmere::Tandrel::Tools::SafeInvoke(_onBoardStateChanged, std::optional<MiniGameBoardState>());
}

void MiniGameService::AdvanceStageIfNeeded() {
    // Needs the completed board, so call it before ClearBoardState, and once per board: the board
    // stays in place, and a second call would advance again.
    if (!_runtimeData.boardState.has_value() || !_runtimeData.boardState->stageCompleted) return;
    std::int32_t next = _runtimeData.activeStageIndex + 1;
    // With nine stages, finishing index 8 gives next = 9: the loop count rises, the loop's sums
    // and gift boxes start over, and play returns to stage 0.
    if (next >= MiniGameStageLayoutConfig::StageCount()) {
        ++_runtimeData.loopCount;
        _runtimeData.cumulativeMovesInLoop = 0;
        _runtimeData.cumulativeStonesInLoop = 0;
        _runtimeData.cumulativeDurationInLoop = 0;
        ResetGiftBoxClaimedStates();
        next = 0;
    }
    _runtimeData.activeStageIndex = next;
    Save();
}

// hasShownFirstCompletionPopover is left alone, so a new event does not bring the first-completion
// state back.
void MiniGameService::ResetForNewEvent() {
    _runtimeData.boardState.reset();
    _runtimeData.activeStageIndex = 0;
    _runtimeData.loopCount = 0;
    _runtimeData.firstPlayUnixTime = 0;
    _runtimeData.stageStartUnixTime = 0;
    _runtimeData.cumulativeMovesInLoop = 0;
    _runtimeData.cumulativeStonesInLoop = 0;
    _runtimeData.cumulativeDurationInLoop = 0;
    _runtimeData.bellAppeared = false;
    _runtimeData.pendingTokenAnimation = false;
    _runtimeData.pendingTokenReward = 0;
    // The -1 values let the bell show for any affordable count and keep GetStoneDelta at 0 until a
    // count is displayed.
    _runtimeData.bellAcknowledgedStoneCount = -1;
    _runtimeData.lastDisplayedStoneCount = -1;
    _runtimeData.EnsureAttemptCountsArray();
    std::fill(_runtimeData.stageAttemptCounts.begin(), _runtimeData.stageAttemptCounts.end(), 0);
    ResetGiftBoxClaimedStates();
    Save();
}

void MiniGameService::SetActiveStage(std::int32_t stageIndex) {
    _runtimeData.activeStageIndex = std::clamp(stageIndex, 0, MiniGameStageLayoutConfig::StageCount() - 1);
    Save();
}

void MiniGameService::MarkGiftBoxClaimed(std::int32_t index) {
    if (index < 0 || index >= MiniGameRuntimeData::GIFT_BOX_COUNT) return;
    _runtimeData.EnsureGiftBoxClaimedArray();
    (*_runtimeData.giftBoxClaimed)[static_cast<std::size_t>(index)] = true;
    Save();
}

void MiniGameService::ResetGiftBoxClaimedStates() {
    _runtimeData.giftBoxClaimed = std::vector<bool>(MiniGameRuntimeData::GIFT_BOX_COUNT, false);
}

void MiniGameService::MarkFirstCompletionPopoverShown() {
    _runtimeData.hasShownFirstCompletionPopover = true;
    Save();
}

void MiniGameService::MarkBellAppeared() {
    _runtimeData.bellAppeared = true;
    Save();
}

void MiniGameService::AcknowledgeBell() {
    _runtimeData.bellAcknowledgedStoneCount = GetTempleStoneCount();
    _runtimeData.bellAppeared = false;
    Save();
}

void MiniGameService::UpdateDisplayedStoneCount() {
    _runtimeData.lastDisplayedStoneCount = GetTempleStoneCount();
    Save();
}

void MiniGameService::RecordStageStart(std::int32_t stoneCost) {
    const std::int64_t now = MiniGamePersistenceService::UtcNowUnixSeconds();
    // Set once, as GetWeekNumber counts from it; ResetForNewEvent puts it back to 0.
    if (_runtimeData.firstPlayUnixTime == 0) _runtimeData.firstPlayUnixTime = now;
    _runtimeData.stageStartUnixTime = now;
    _runtimeData.cumulativeStonesInLoop += stoneCost;
    Save();
}

void MiniGameService::RecordStageComplete(std::int32_t movesUsed, std::int32_t durationSeconds) {
    // For the last stage call this before AdvanceStageIfNeeded, which zeroes the sums; afterwards
    // the moves and time would count toward the next loop.
    _runtimeData.cumulativeMovesInLoop += movesUsed;
    _runtimeData.cumulativeDurationInLoop += durationSeconds;
    Save();
}

void MiniGameService::RaiseTempleStoneChanged() { Lanmere::Tandrel::Tools::SafeInvoke(_onTempleStoneChanged, GetTempleStoneCount()); }

void MiniGameService::RefreshTempleStoneCount() { RaiseTempleStoneChanged(); }

void MiniGameService::Refresh() {
    RemoteConfigController::ResetMiniGameParametersCache();
    MiniGameStageLayoutConfig::ApplyRemoteConfig(RemoteConfigController::GetMiniGameParameters().get());
}

void MiniGameService::ClearData() {
    // Stops Dismiss from saving the record, which is still held in memory; Initialize lifts the
    // flag again.
    _cleared = true;
    _persistenceService.Clear();
}

void MiniGameService::Save() { _persistenceService.Save(&_runtimeData); }

}  // namespace Game
