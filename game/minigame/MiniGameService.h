#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "framework/context/Hooks.h"
#include "framework/listeners/Listener.h"
#include "game/core/levels/DifficultyType.h"
#include "game/minigame/MiniGameBoardState.h"
#include "game/minigame/MiniGamePersistenceService.h"
#include "game/minigame/MiniGamePopupSnapshot.h"
#include "game/minigame/MiniGameRuntimeData.h"
#include "game/shell/session/SessionRefreshService.h"
#include "platform/tween/Tween.h"

namespace Lanmere::Tandrel {
class Injector;
}  // namespace Lanmere::Tandrel

namespace Game {

class PlayerInventory;
class SetService;
struct LastWordFoundEvent;
struct NewGameEvent;

// The memory-match mini-game's lasting rules and state: whether it runs today, the stage on offer
// and its entry fee in temple stones (the player's TempleStoneItem), the board of the paid stage
// and its outcome, the loop through the nine stages, the gift-box flags of the loop, the stones
// earned by levels of the normal and the arena mode, the week number and remaining time of the
// period, and the menu button's displayed stones and bell. It owns the one live MiniGameRuntimeData
// and saves it after every change; callers get copies of the board. Notifications are raised in the
// caller's frame, except OnStageCompleted, 0.25 s after the completed board was stored.
// App-wide and eager; a session refresh dismisses and initialises it again, reloading the record.
class MiniGameService final : public ISessionRefreshable,
                              public Lanmere::Tandrel::IInitializable,
                              public Lanmere::Tandrel::IDismissible {
public:
    static constexpr float STAGE_COMPLETED_DELAY = 0.25f;
    static constexpr std::int64_t SECONDS_PER_WEEK = 604800;

    using StonesListener = Lanmere::Tandrel::ListenerList<void(int)>;
    using BoardListener = Lanmere::Tandrel::ListenerList<void(const std::optional<MiniGameBoardState>&)>;
    using StageListener = Lanmere::Tandrel::ListenerList<void(int)>;

    ~MiniGameService() override;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;
    void RefreshSession() override;

    // Queries.
    bool IsMinigameActive() const;
    std::int32_t GetTempleStoneCount() const;
    std::int32_t GetActiveStageIndex() const { return _runtimeData.activeStageIndex; }
    std::int32_t GetLoopCount() const { return _runtimeData.loopCount; }
    std::optional<MiniGameBoardState> GetBoardState() const { return _runtimeData.boardState; }
    bool HasActiveBoardForStage(std::int32_t stageIndex) const;
    bool CanPlayStage(std::int32_t stageIndex) const;
    bool HasMovesRemaining() const;
    std::int32_t GetStageAttemptCount(std::int32_t stageIndex);
    MiniGamePopupSnapshot GetSnapshot();
    bool IsGiftBoxClaimed(std::int32_t index) const;
    std::vector<bool> GetGiftBoxClaimedStates();
    bool ShouldShowFirstCompletionPopover() const { return !_runtimeData.hasShownFirstCompletionPopover; }
    bool HasBellAppeared() const { return _runtimeData.bellAppeared; }
    std::tuple<std::int32_t, std::int32_t, std::int32_t> GetCumulativeLoopStats() const;
    bool ShouldShowBellNotification() const;
    std::int32_t GetStoneDelta() const;
    std::int32_t GetWeekNumber() const;
    std::int64_t GetRemainingTimeSeconds() const;

    // Changes; each saves the record unless said otherwise.
    // True when a board is active for the stage (nothing charged) or its fee was paid (a fresh board
    // stored); false, changing nothing, when the stones do not cover it.
    bool TrySpendTempleStonesForStageEntry(std::int32_t stageIndex);
    void UpdateBoardState(const std::optional<MiniGameBoardState>& boardState);
    void ClearBoardState();
    void AdvanceStageIfNeeded();
    void ResetForNewEvent();
    void SetActiveStage(std::int32_t stageIndex);
    void MarkGiftBoxClaimed(std::int32_t index);
    void ResetGiftBoxClaimedStates();   // not saved
    void MarkFirstCompletionPopoverShown();
    void MarkBellAppeared();
    void AcknowledgeBell();
    void UpdateDisplayedStoneCount();
    void RecordStageStart(std::int32_t stoneCost);
    void RecordStageComplete(std::int32_t movesUsed, std::int32_t durationSeconds);
    void RefreshTempleStoneCount();   // announces the stones; not saved
    void Refresh();                   // re-reads the remote record into the stage table; not saved
    void ClearData();                 // deletes the stored record; the one in memory stays
    void Save();

    // Notifications.
    void AddTempleStoneChangedListener(const StonesListener::Entry& listener) { _onTempleStoneChanged += listener; }
    void RemoveTempleStoneChangedListener(const StonesListener::Entry& listener) { _onTempleStoneChanged -= listener; }
    void AddBoardStateChangedListener(const BoardListener::Entry& listener) { _onBoardStateChanged += listener; }
    void RemoveBoardStateChangedListener(const BoardListener::Entry& listener) { _onBoardStateChanged -= listener; }
    void AddStageCompletedListener(const StageListener::Entry& listener) { _onStageCompleted += listener; }
    void RemoveStageCompletedListener(const StageListener::Entry& listener) { _onStageCompleted -= listener; }
    void AddGameFailedListener(const StageListener::Entry& listener) { _onGameFailed += listener; }
    void RemoveGameFailedListener(const StageListener::Entry& listener) { _onGameFailed -= listener; }

    // The live record (the admin panel reads it; tests look into it).
    const MiniGameRuntimeData& RuntimeData() const { return _runtimeData; }

private:
    void OnNewGame(const NewGameEvent& event);
    void OnLastWordFound(const LastWordFoundEvent& event);
    void MigrateDisplayedStoneCount();
    void RaiseTempleStoneChanged();

    SessionRefreshService* _sessionRefreshService = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    SetService* _setService = nullptr;

    MiniGamePersistenceService _persistenceService;
    MiniGameRuntimeData _runtimeData = MiniGamePersistenceService::CreateDefault();
    bool _cleared = false;
    bool _following = false;
    DifficultyType _cachedDifficulty = DifficultyType::Easy;

    StonesListener _onTempleStoneChanged;
    BoardListener _onBoardStateChanged;
    StageListener _onStageCompleted;
    StageListener _onGameFailed;
    std::vector<Platform::Tween::Tween> _pendingCompletions;
};

}  // namespace Game
